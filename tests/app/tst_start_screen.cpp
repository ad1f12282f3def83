// The start screen's "Open project" button as the user sees it: once a settings file was opened
// (so the button also offers the recent files, with its menu arrow), the button is drawn on the
// panel's light colour: no dark bar beside its icon, in the view the program starts in and after
// the file was opened at run time.
#include "app/MainWindow.h"
#include "app/MainWindowUi.h"
#include "app/ProgramFolder.h"
#include "app/StartScreen.h"
#include "app/StartScreenUi.h"
#include "utils/platform/Prompt.h"
#include "ScreenClick.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// The share of the button's menu part (its arrow's room) drawn in a dark colour: the arrow and
// the edge of the icon take a little of it, a dark bar nearly all.
double dDarkShare(QToolButton* button)
{
    const QImage image = button->grab().toImage();
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.features |= QStyleOptionToolButton::MenuButtonPopup;
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    QRect part = button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button);
    if (!part.isValid())
        part = QRect(button->width() - 28, 0, 28, button->height());
    part = part.intersected(QRect(QPoint(0, 0), image.size() / image.devicePixelRatio()));
    int dark = 0;
    int all = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            ++all;
            const QColor colour = QColor::fromRgba(image.pixel(x * int(image.devicePixelRatio()), y * int(image.devicePixelRatio())));
            if (colour.alpha() > 128 && colour.lightness() < 60)
                ++dark;
        }
    }
    return all ? double(dark) / all : 1.0;
}

} // namespace

class TestStartScreen : public QObject
{
    Q_OBJECT
private slots:
    void openProjectWithoutADarkBar();
};

void TestStartScreen::openProjectWithoutADarkBar()
{
    QTemporaryDir root;
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
    for (const char* folder : {"bin", "plugins"})
        QVERIFY(QDir().mkpath(root.filePath(QLatin1String(folder))));
    AppCore::ProgramFolder::vSetPath(root.filePath(QStringLiteral("bin")));
    const QString file = root.filePath(QStringLiteral("line 3.wts"));
    {
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("<kalvio pluginid=\"NoSuchfamily\" sensorid=\"X 1\"/>");
    }
    int asked = 0;
    Utils::Prompt::setHandler([&](const Utils::Prompt::Request& request) {
        ++asked;
        Utils::Prompt::Answer answer;
        answer.accepted = true;
        answer.button = QMessageBox::Ok;
        if (request.kind == Utils::Prompt::Kind::OpenFile)
            answer.files = QStringList{file};
        return answer;
    });
    auto window = std::make_unique<AppCore::MainWindow>(nullptr, root.filePath(QStringLiteral("plugins")));
    window->resize(1280, 1024);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QToolButton* open = window->poStartScreen()->poUi()->Open;
    QCOMPARE(open->popupMode(), QToolButton::DelayedPopup);
    // "Open project" clicked, the file chosen: the button now offers the recent file too.
    QVERIFY(ScreenClick::bClick(open));
    QTRY_VERIFY(asked > 0);
    QTRY_COMPARE(open->popupMode(), QToolButton::MenuButtonPopup);
    QTRY_VERIFY(window->poStartScreen()->isVisible());
    const double share = dDarkShare(open);
    if (qEnvironmentVariableIsSet("KALVIO_KEEP_PICTURE"))
        open->grab().save(qEnvironmentVariable("KALVIO_KEEP_PICTURE"));
    QVERIFY2(share < 0.4, qPrintable(QStringLiteral("%1 of the arrow's part is dark").arg(share)));

    // The same at the next start, with the recent file listed from the start.
    window.reset();
    window = std::make_unique<AppCore::MainWindow>(nullptr, root.filePath(QStringLiteral("plugins")));
    window->resize(1280, 1024);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    open = window->poStartScreen()->poUi()->Open;
    QCOMPARE(open->popupMode(), QToolButton::MenuButtonPopup);
    QVERIFY2(dDarkShare(open) < 0.4, qPrintable(QStringLiteral("%1 of the arrow's part is dark at the start").arg(dDarkShare(open))));
    window.reset();
    Utils::Prompt::setHandler(nullptr);
    AppCore::ProgramFolder::vSetPath(QString());
}

QTEST_MAIN(TestStartScreen)
#include "tst_start_screen.moc"
