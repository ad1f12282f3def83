// Where the program's file dialogs start, the user's way (the menu item, the window's tool-bar
// button, the export dialog's "Select..." button): the folder of the file the user chose last,
// else the documents folder where the user has one, else the home folder. Read from the
// request the prompt service gets, which is what the real dialog is opened with.

#include "BusyWaitsProgram.h"
#include "MenuPick.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/csvexport/ExportDialog.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

struct Way
{
    const char* name;
    const char* family;  // the window's plug-in library (null: the main window's File menu, or an export dialog)
    const char* model;
    const char* action;  // the window's tool-bar action
};

const Way kWays[] = {
    {"File -> Open", nullptr, nullptr, nullptr},
    {"kit window's Save", "IoLinkEskarfamily", "ESL 320-M12", "actionSave_Settings"},
    {"kit window's Open", "IoLinkEskarfamily", "ESL 320-M12", "actionOpen_Settings"},
    {"Brena's Save", "IoLinkBrenafamily", "Brena", "actionSave_Settings"},
    {"Brena's Open", "IoLinkBrenafamily", "Brena", "actionOpen_Settings"},
    {"Amsel's Save", "amselsensors", "RKS 20", "actionSave_Settings"},
    {"Amsel's Open", "amselsensors", "RKS 20", "actionOpen_Settings"},
    {"Dov's Save", "Dovfamily", "TESK", "actionSave_Settings"},
    {"Dov's Open", "Dovfamily", "TESK", "actionOpen_Settings"},
    {"export's Select...", nullptr, nullptr, "PB_Select"},
};

const Way& way(const QString& name)
{
    for (const Way& each : kWays)
        if (name == QLatin1String(each.name))
            return each;
    qFatal("no way %s", qPrintable(name));
}

} // namespace

class TestDialogFolder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void startsWhereTheUsersFilesAre_data();
    void startsWhereTheUsersFilesAre();

private:
    // The file dialog the way opens, answered with `answer` (empty: cancelled); false when none came.
    bool bAsk(const Way& each, const QString& answer, QString* problem);

    // The program, with a simulated light curtain (Brena's files are offered once it is connected).
    std::unique_ptr<TestBusyWaitsSupport::Program> m_poProgram;
    AppCore::MainWindow* m_poWindow = nullptr;
    QList<Utils::Prompt::Request> m_oRequests;
    QString m_oAnswer;
    QByteArray m_oHome;
};

void TestDialogFolder::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    m_oHome = qgetenv("HOME");
    m_poProgram = std::make_unique<TestBusyWaitsSupport::Program>();
    QString problem;
    QVERIFY2(m_poProgram->bStart({QStringLiteral("Brena")}, &problem), qPrintable(problem));
    m_poWindow = m_poProgram->window.get();
    Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
        m_oRequests << request;
        Utils::Prompt::Answer answer;
        if (request.kind == Utils::Prompt::Kind::Message) {
            answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            answer.accepted = true;
        } else if (!m_oAnswer.isEmpty()) {
            answer.files = QStringList{m_oAnswer};
            answer.accepted = true;
        }
        return answer;
    });
}

void TestDialogFolder::cleanup()
{
    m_poWindow->mdiArea()->closeAllSubWindows();
    QTRY_VERIFY(m_poWindow->mdiArea()->subWindowList().isEmpty());
    qputenv("HOME", m_oHome);
}

void TestDialogFolder::cleanupTestCase()
{
    m_poProgram.reset();
}

bool TestDialogFolder::bAsk(const Way& each, const QString& answer, QString* problem)
{
    m_oAnswer = answer;
    const int before = m_oRequests.size();
    if (!each.family && !each.action) {
        // File -> Open, chosen in the menu.
        if (!bPickFromMenu(m_poWindow->menuBar(), m_poWindow->poUi()->menuFile, m_poWindow->poUi()->actionOpen)) {
            *problem = QStringLiteral("no Open in the File menu");
            return false;
        }
    } else if (!each.family) {
        // The CSV export dialog of the chart windows (Dov's among them), its "Select..." clicked.
        Utils::ValueOverTime series;
        series.vAppend(1.0, 1765800000000.0);
        series.vAppend(2.0, 1765800000100.0);
        const QList<const Utils::ValueOverTime*> data{&series};
        const QList<QString> headers{QStringLiteral("Time"), QStringLiteral("Distance")};
        Utils::ExportDialog dialog(&data, &headers, m_poWindow);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) {
            *problem = QStringLiteral("the export dialog did not show");
            return false;
        }
        auto* select = dialog.findChild<QPushButton*>(QLatin1String(each.action));
        if (!select || !ScreenClick::bClick(select)) {
            *problem = QStringLiteral("no Select... button");
            return false;
        }
    } else {
        QMdiSubWindow* sub = poOpenFromDeviceTree(m_poWindow, QLatin1String(each.family), QLatin1String(each.model));
        if (!sub) {
            *problem = QStringLiteral("the window did not open");
            return false;
        }
        m_poWindow->mdiArea()->setActiveSubWindow(sub);
        // The window laid out in the area before its button is clicked: the docks closed, the
        // area as wide as the program's window, the window (a tab of it) filling the area.
        QMdiArea* area = m_poWindow->mdiArea();
        AppCore::MainWindow* main = m_poWindow;
        (void)QTest::qWaitFor([sub, area, main] {
            return main->centralWidget()->width() == main->width() && sub->size() == area->viewport()->size();
        }, 10000);
        // The light curtain's files are offered while it is connected.
        QObject context;
        if (QLatin1String(each.family) == QLatin1String("IoLinkBrenafamily")
            && !TestBusyWaitsSupport::Program::bConnected(sub->widget(), m_poProgram->sim(QStringLiteral("Brena")), &context)) {
            *problem = QStringLiteral("the light curtain did not connect");
            return false;
        }
        auto* action = sub->widget()->findChild<QAction*>(QLatin1String(each.action));
        if (!action || !QTest::qWaitFor([action] { return action->isEnabled(); }, 10000)
            || !ScreenClick::bClickAction(action)) {
            *problem = QStringLiteral("%1 not clicked").arg(QLatin1String(each.action));
            return false;
        }
    }
    const bool asked = QTest::qWaitFor([&] {
        for (int i = before; i < m_oRequests.size(); ++i)
            if (m_oRequests.at(i).kind != Utils::Prompt::Kind::Message)
                return true;
        return false;
    }, 10000);
    m_oAnswer.clear();
    if (!asked)
        *problem = QStringLiteral("no file dialog: %1").arg(m_oRequests.size() - before);
    return asked;
}

void TestDialogFolder::startsWhereTheUsersFilesAre_data()
{
    QTest::addColumn<QString>("folders");  // what the user has
    QTest::addColumn<QString>("way");
    // (A folder once chosen is the start for the rest of the run: those rows come last.)
    for (const char* folders : {"no Documents", "Documents", "a folder used last"})
        for (const Way& each : kWays)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(folders), QLatin1String(each.name))))
                << QString::fromLatin1(folders) << QString::fromLatin1(each.name);
}

void TestDialogFolder::startsWhereTheUsersFilesAre()
{
    QFETCH(QString, folders);
    QFETCH(QString, way);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QString expected = home.path();
    if (folders == QLatin1String("Documents")) {
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        expected = home.filePath(QStringLiteral("Documents"));
    } else if (folders == QLatin1String("a folder used last")) {
        // The user saved a settings file in a folder of the home folder (Documents there too).
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("projects/line 3")));
        expected = home.filePath(QStringLiteral("projects/line 3"));
        QString problem;
        QVERIFY2(bAsk(::way(QStringLiteral("kit window's Save")), expected + QStringLiteral("/kept.wts"), &problem),
                 qPrintable(problem));
        QTRY_VERIFY(QFileInfo::exists(expected + QStringLiteral("/kept.wts")));
        m_poWindow->mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(m_poWindow->mdiArea()->subWindowList().isEmpty());
    }
    const Way& each = ::way(way);
    const int before = m_oRequests.size();
    QString problem;
    QVERIFY2(bAsk(each, QString(), &problem), qPrintable(problem));
    Utils::Prompt::Request dialog;
    for (int i = before; i < m_oRequests.size(); ++i)
        if (m_oRequests.at(i).kind != Utils::Prompt::Kind::Message)
            dialog = m_oRequests.at(i);
    // A save dialog proposes a file in the folder, an open dialog starts in the folder itself.
    const QString start = dialog.kind == Utils::Prompt::Kind::SaveFile ? QFileInfo(dialog.directory).absolutePath()
                                                                        : dialog.directory;
    QCOMPARE(QDir::cleanPath(start), QDir::cleanPath(expected));
    if (dialog.kind == Utils::Prompt::Kind::SaveFile)
        QVERIFY2(!QFileInfo(dialog.directory).fileName().isEmpty(), qPrintable(dialog.directory));
}

QTEST_MAIN(TestDialogFolder)
#include "tst_dialog_folder.moc"
