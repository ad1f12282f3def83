#include "plugins/framework/widgets/ConnectionSwitchDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(0, 30);
    button->setMaximumWidth(150);
    button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}

} // namespace

ConnectionSwitchDialog::ConnectionSwitchDialog(bool offerPcToSensor)
    : ConnectionSwitchDialog(Look{offerPcToSensor, QString(), QString()})
{
}

ConnectionSwitchDialog::ConnectionSwitchDialog(const Look& look)
    : QDialog(nullptr, Qt::SplashScreen)
{
    const bool animated = !look.oAnimation.isEmpty();
    const bool offerPcToSensor = look.bOfferPcToSensor || animated;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("connectionSwitchingDialog"));
    resize(animated ? QSize(286, 141) : offerPcToSensor ? QSize(225, 120) : QSize(205, 84));
    setMinimumSize(101, 0);
    setMaximumSize(300, 200);
    const QString style = animated ? QStringLiteral("QWidget#connectionSwitchingDialog\n"
                                            " {\n"
                                            "     border: 1px solid gray;\n"
                                            "\t border-style: outset;\n"
                                            "     border-radius: 3px;\n"
                                            "     padding: 1px 18px 1px 3px;\n"
                                            "     min-width: 6em;\n"
                                            "\n"
                                            " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
                                            "                                  stop: 0 #E1E1E1, stop: 0.4 #DDDDDD,\n"
                                            "                                  stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3);\n"
                                            " }\n"
                                            "\n"
                                            "\n"
                                            "QPushButton {\n"
                                            "\tborder-image: url(:/newPrefix/icons/button.svg);\n"
                                            "}")
                           : QStringLiteral(
                                 "QWidget#connectionSwitchingDialog {\n"
                                 "    border: 1px solid gray;\n"
                                 "    border-style: outset;\n"
                                 "    border-radius: 3px;\n"
                                 "    padding: 1px 18px 1px 3px;\n"
                                 "    min-width: 6em;\n"
                                 "    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
                                 "                                stop: 0 #E1E1E1, stop: 0.4 #DDDDDD,\n"
                                 "                                stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3);\n"
                                 "}\n"
                                 "QPushButton { border-image: url(:/newPrefix/icons/button.svg); }\n");
    setStyleSheet(look.oExtraStyle.isEmpty() ? style : style + QLatin1Char('\n') + look.oExtraStyle);
    // The animation stands in the first column, the buttons beside it.
    int column = 0;
    if (animated) {
        m_poOuterLayout = new QGridLayout(this);
        m_poOuterLayout->setObjectName(QStringLiteral("gridLayout_2"));
        m_poGridLayout = new QGridLayout();
        m_poOuterLayout->addLayout(m_poGridLayout, 0, 0);
        m_poAnimation = new QLabel(this);
        m_poAnimation->setObjectName(QStringLiteral("labelMov"));
        m_poAnimation->setMaximumSize(70, 100);
        m_poGridLayout->addWidget(m_poAnimation, 0, 0, 3, 1);
        column = 1;
    } else {
        m_poGridLayout = new QGridLayout(this);
    }
    m_poGridLayout->setObjectName(QStringLiteral("gridLayout"));
    int row = 0;
    if (offerPcToSensor) {
        m_poPcToSensor = makeButton(this, "pcToSensor", ":/newPrefix/icons/connect_sensor_pc.svg");
        m_poPcToSensor->setFlat(false);
        m_poGridLayout->addWidget(m_poPcToSensor, row++, column);
        connect(m_poPcToSensor, &QPushButton::clicked, this, &ConnectionSwitchDialog::vPcToSensor);
    }
    m_poSensorToPc = makeButton(this, "sensorToPc", ":/newPrefix/icons/connect_yes.svg");
    m_poGridLayout->addWidget(m_poSensorToPc, row++, column);
    m_poCancel = makeButton(this, "cancel", ":/newPrefix/icons/edit_delete_all.svg");
    m_poGridLayout->addWidget(m_poCancel, row++, column);
    retranslateUi();
    connect(m_poSensorToPc, &QPushButton::clicked, this, &ConnectionSwitchDialog::vSensorToPc);
    connect(m_poCancel, &QPushButton::clicked, this, &ConnectionSwitchDialog::vCancel);
    setResult(0);
    if (animated) {
        m_poAnimation->setScaledContents(true);
        m_poMovie = std::make_unique<QMovie>(look.oAnimation);
        m_poAnimation->setMovie(m_poMovie.get());
        m_poMovie->start();
    }
}

ConnectionSwitchDialog::~ConnectionSwitchDialog() = default;

void ConnectionSwitchDialog::retranslateUi()
{
    const char* context = "connectionSwitchingDialog";
    setWindowTitle(QCoreApplication::translate(context, "Dialog"));
    if (m_poPcToSensor) {
        m_poPcToSensor->setText(QCoreApplication::translate(context, "PC -> Sensor"));
        m_poPcToSensor->setToolTip(
            QCoreApplication::translate(context, "Sensor settings will be overwritten with the ones from PC"));
    }
    m_poSensorToPc->setText(QCoreApplication::translate(context, "Sensor -> PC"));
    m_poSensorToPc->setToolTip(
        QCoreApplication::translate(context, "PC settings will be overwritten with the ones from the Sensor"));
    m_poCancel->setText(QCoreApplication::translate(context, "Cancel"));
}

void ConnectionSwitchDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void ConnectionSwitchDialog::vPcToSensor()
{
    accept();
    setResult(2);
}

void ConnectionSwitchDialog::vSensorToPc()
{
    accept();
    setResult(1);
}

void ConnectionSwitchDialog::vCancel()
{
    accept();
    setResult(0);
}

} // namespace Core
} // namespace CorvelSensorPlugin
