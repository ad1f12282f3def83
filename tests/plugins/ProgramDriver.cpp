// Loaded into the real program (LD_PRELOAD) by tst_program_termination: it does what a user does
// in the program's own main window, through its widgets. It opens the networked sensor's window
// from the device tree, connects it to the address in KALVIO_DRIVE_ADDRESS ("Sensor -> PC") and
// says "STREAMING" on standard output once the window's measurement log below XDG_DATA_HOME
// holds measurements. Until then it answers the program's prompts ("Yes", else "OK"); from then
// on nobody does, as nobody does when the system ends the program: each prompt is told on a line
// "UNANSWERED <text>" and left with its default (a question's "No"). A line "read" on standard
// input clicks the window's "Read" action; the driver says "WORKING" once the read waits for its
// answers (the busy pop-up up).
#include "utils/platform/Prompt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDirIterator>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <unistd.h>

namespace {

const char kModel[] = "TESK";

void vSay(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class Driver : public QObject
{
public:
    Driver()
        : QObject(qApp)
    {
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            std::printf("PROMPT %s\n", request.text.toLocal8Bit().constData());
            std::fflush(stdout);
            Utils::Prompt::Answer answer;
            answer.accepted = true;
            answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            return answer;
        });
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(input, &QSocketNotifier::activated, this, [this, input] {
            char bytes[64];
            const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
            if (got <= 0) {
                input->setEnabled(false);
                return;
            }
            if (QByteArray(bytes, int(got)).contains("read"))
                m_bReadAsked = true;
        });
        connect(&m_oStep, &QTimer::timeout, this, &Driver::vStep);
        m_oStep.start(100);
    }

private:
    enum class Stage { Open, Connect, Stream, Streaming, Working };

    static QMainWindow* poMain()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->inherits("AppCore::MainWindow"))
                return static_cast<QMainWindow*>(top);
        }
        return nullptr;
    }

    QWidget* poSensorWindow() const
    {
        QMainWindow* main = poMain();
        if (!main)
            return nullptr;
        for (QMdiSubWindow* sub : main->findChildren<QMdiSubWindow*>()) {
            if (sub->widget() && sub->widget()->findChild<QLineEdit*>(QStringLiteral("ipAddress")))
                return sub->widget();
        }
        return nullptr;
    }

    // The device tree's row of the model, found by the tree's search and double-clicked.
    void vOpen()
    {
        QMainWindow* main = poMain();
        auto* tree = main ? main->findChild<QTreeWidget*>(QStringLiteral("SensorFamily")) : nullptr;
        auto* search = main ? main->findChild<QLineEdit*>(QStringLiteral("searchFilter")) : nullptr;
        if (!tree || !search)
            return;
        for (QWidget* up = tree; up; up = up->parentWidget()) {
            if (auto* dock = qobject_cast<QDockWidget*>(up))
                dock->show();
        }
        const QString filter = QStringLiteral("^%1$").arg(QLatin1String(kModel));
        if (search->text() != filter) {
            search->setText(filter);
            return;
        }
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->text(0) != QLatin1String(kModel) || !tree->viewport()->rect().contains(tree->visualItemRect(*it)))
                continue;
            const QPoint at = tree->visualItemRect(*it).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            m_eStage = Stage::Connect;
            return;
        }
    }

    // The address typed and "Connect" clicked; the direction dialog is answered "Sensor -> PC".
    void vConnect()
    {
        QWidget* window = poSensorWindow();
        if (!window)
            return;
        auto* address = window->findChild<QLineEdit*>(QStringLiteral("ipAddress"));
        auto* button = window->findChild<QPushButton*>(QStringLiteral("connectButton"));
        if (!address || !button || !button->isEnabled())
            return;
        address->setText(qEnvironmentVariable("KALVIO_DRIVE_ADDRESS"));
        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
        m_eStage = Stage::Stream;
    }

    static bool bLogged()
    {
        QDirIterator it(qEnvironmentVariable("XDG_DATA_HOME"), {QStringLiteral("TESK_LOG*.csv")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (QFileInfo(it.next()).size() > 200)
                return true;
        }
        return false;
    }

    static QDialog* poShown(const QString& name)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (dialog && dialog->isVisible() && (name.isEmpty() || dialog->objectName() == name))
                return dialog;
        }
        return nullptr;
    }

    void vStep()
    {
        if (QDialog* direction = poShown(QStringLiteral("connectionSwitchingDialog"))) {
            if (auto* chosen = direction->findChild<QAbstractButton*>(QStringLiteral("sensorToPc")))
                QMetaObject::invokeMethod(chosen, "click", Qt::QueuedConnection);
            return;
        }
        switch (m_eStage) {
        case Stage::Open:
            vOpen();
            break;
        case Stage::Connect:
            vConnect();
            break;
        case Stage::Stream: {
            QWidget* window = poSensorWindow();
            auto* button = window ? window->findChild<QPushButton*>(QStringLiteral("connectButton")) : nullptr;
            if (button && button->text() == QLatin1String("Disconnect") && bLogged()) {
                // From here on nobody is there to answer: a prompt is told and left with its
                // default (a question's "No"), as a box nobody clicks leaves the program where it is.
                Utils::Prompt::setHandler([](const Utils::Prompt::Request& request) {
                    std::printf("UNANSWERED %s\n", request.text.toLocal8Bit().constData());
                    std::fflush(stdout);
                    Utils::Prompt::Answer answer;
                    answer.button = request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::No;
                    return answer;
                });
                m_eStage = Stage::Streaming;
                vSay("STREAMING");
            }
            break;
        }
        case Stage::Streaming:
            if (m_bReadAsked) {
                QWidget* window = poSensorWindow();
                QAction* read = window ? window->findChild<QAction*>(QStringLiteral("actionRead")) : nullptr;
                if (read && read->isEnabled()) {
                    m_eStage = Stage::Working;
                    QTimer::singleShot(0, read, [read] { read->trigger(); });
                }
            }
            break;
        case Stage::Working:
            // The read waits: its busy pop-up is up.
            if (poShown(QString()) && !m_bSaidWorking) {
                m_bSaidWorking = true;
                vSay("WORKING");
            }
            break;
        }
    }

    QTimer m_oStep;
    Stage m_eStage = Stage::Open;
    bool m_bReadAsked = false;
    bool m_bSaidWorking = false;
};

void vStartDriver()
{
    // Only in the program the test started for it: a process that loads the library by chance
    // (a scan of a folder for plug-ins) is left alone.
    if (qEnvironmentVariableIsEmpty("KALVIO_DRIVE_ADDRESS"))
        return;
    // Once the program's event loop runs.
    QTimer::singleShot(0, qApp, [] { new Driver; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(vStartDriver)
