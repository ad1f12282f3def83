#include "plugins/IoLinkBrenafamily/BrenaPopups.h"

#include "plugins/IoLinkBrenafamily/BrenaDeviceView.h"
#include "utils/platform/Fonts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const QColor StateRed(201, 0, 15, 255);
constexpr double Opacity = 0.94;

QString text(const char* source)
{
    return QCoreApplication::translate("SensorWindow", source);
}

// The signal levels and their advice, lowest first.
const struct
{
    const char* level;
    const char* advice;
} Levels[] = {{QT_TRANSLATE_NOOP("SensorWindow", "No Signal"), QT_TRANSLATE_NOOP("SensorWindow", "Adjustment mandatory")},
              {QT_TRANSLATE_NOOP("SensorWindow", "Low Signal"), QT_TRANSLATE_NOOP("SensorWindow", "Adjustment mandatory")},
              {QT_TRANSLATE_NOOP("SensorWindow", "Medium Signal"),
               QT_TRANSLATE_NOOP("SensorWindow", "Adjustment recommended")},
              {QT_TRANSLATE_NOOP("SensorWindow", "Good Signal"),
               QT_TRANSLATE_NOOP("SensorWindow", "Minor adjustment recommended")},
              {QT_TRANSLATE_NOOP("SensorWindow", "High Signal"),
               QT_TRANSLATE_NOOP("SensorWindow", "No adjustment needed")}};

QFont oFont(const QString& family, int pixelSize)
{
    QFont font = Utils::Platform::Fonts::font(family);
    font.setPixelSize(pixelSize);
    font.setBold(false);
    return font;
}
} // namespace

BrenaPopups::BrenaPopups(QWidget* window)
    : QObject(window)
{
    QGridLayout* grid = nullptr;
    m_poSignal = poPopup(window, QStringLiteral("DataFrameSenderUi1"), QStringLiteral("#00619E"), &grid);
    m_poSignal->setFixedSize(SignalWidth, SignalHeight);
    auto* heading = new QLabel(m_poSignal);
    m_poSignalHeading = heading;
    heading->setObjectName(QStringLiteral("signalHeading"));
    heading->setFont(oFont(QStringLiteral("Segoe UI"), 18));
    heading->setWordWrap(true);
    heading->setFixedWidth(310);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(poCloseButton(m_poSignal), 0, 1, 1, 2, Qt::AlignRight | Qt::AlignTop);
    for (int level = 0; level < 5; ++level) {
        auto* picture = new QLabel(m_poSignal);
        picture->setObjectName(QStringLiteral("signalPicture%1").arg(level));
        picture->setPixmap(QIcon(BrenaDeviceView::oSignalIcon(level)).pixmap(180, 50));
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        grid->addWidget(picture, level + 2, 1);
        auto* advice = new QLabel(m_poSignal);
        advice->setObjectName(QStringLiteral("signalLevel%1").arg(level));
        advice->setTextFormat(Qt::RichText);
        // Long advice wraps beside its picture instead of being cut.
        advice->setWordWrap(true);
        m_oLevelLabels << advice;
        advice->setFont(oFont(QStringLiteral("Segoe UI"), 14));
        grid->addWidget(advice, level + 2, 2, Qt::AlignLeft | Qt::AlignTop);
    }
    grid->setColumnMinimumWidth(1, 100);

    m_poState = poPopup(window, QStringLiteral("DataFrameSenderUi"), QStringLiteral("red"), &grid);
    m_poState->setFixedSize(StateWidth, StateHeight);
    m_poStateCode = new QLabel(m_poState);
    m_poStateCode->setObjectName(QStringLiteral("stateCode"));
    m_poStateCode->setFont(oFont(QStringLiteral("Tokyo"), 26));
    m_poStateText = new QLabel(m_poState);
    m_poStateText->setObjectName(QStringLiteral("stateDescription"));
    m_poStateText->setFont(oFont(QStringLiteral("Tokyo"), 13));
    for (QLabel* label : {m_poStateCode, m_poStateText}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, StateRed);
        label->setPalette(palette);
        label->setAlignment(Qt::AlignCenter);
    }
    m_poStateHeading = new QLabel(m_poState);
    m_poStateHeading->setObjectName(QStringLiteral("stateNotice"));
    m_poStateHeading->setFont(oFont(QStringLiteral("Segoe UI"), 12));
    m_poStateHeading->setWordWrap(true);
    m_poStateHeading->setFixedWidth(341);
    m_poStateHeading->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_poStateCode, 0, 1, Qt::AlignCenter);
    grid->addWidget(m_poStateText, 1, 1, Qt::AlignCenter);
    grid->addWidget(m_poStateHeading, 2, 1, Qt::AlignCenter);
    grid->addWidget(poCloseButton(m_poState), 0, 1, 1, 2, Qt::AlignRight | Qt::AlignTop);
    vRetranslate();
}

void BrenaPopups::vRetranslate()
{
    m_poSignalHeading->setText(text("Signal"));
    for (int level = 0; level < m_oLevelLabels.size(); ++level)
        m_oLevelLabels.at(level)->setText(QStringLiteral("<b>") + text(Levels[level].level) + QStringLiteral("</b><br>")
                                          + text(Levels[level].advice));
}

QWidget* BrenaPopups::poPopup(QWidget* window, const QString& name, const QString& border, QGridLayout** layout)
{
    auto* popup = new QWidget(window, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    popup->setObjectName(name);
    popup->setWindowOpacity(Opacity);
    popup->setAttribute(Qt::WA_StyledBackground);
    popup->setStyleSheet(QStringLiteral("QWidget#%1\n {\n     background-color: white;\n     border: 1px solid %2;\n"
                                        "\t  border-style: outset;\n     border-radius: 3px;\n"
                                        "     padding: 1px 18px 1px 3px;\n     min-width: 6em;\n\n }\n")
                             .arg(name, border));
    *layout = new QGridLayout(popup);
    popup->hide();
    return popup;
}

QPushButton* BrenaPopups::poCloseButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("closeButton"));
    button->setFlat(true);
    button->setFixedSize(23, 20);
    button->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/edit_delete_all.svg")));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::released, this, &BrenaPopups::slotClosing);
    return button;
}

QString BrenaPopups::oStateCode() const
{
    return m_poStateCode->text();
}

QString BrenaPopups::oStateDescription() const
{
    return m_poStateText->text();
}

QString BrenaPopups::oStateNotice() const
{
    return m_poStateHeading->text();
}

QPoint BrenaPopups::oPosition(bool dockFloating, const QPoint& dockPosition, int dockOffset, int dockWidth,
                              const QPoint& pointer, int pointerShift, int pointerDrop)
{
    if (dockFloating)
        return QPoint(dockPosition.x(), dockPosition.y() + dockOffset);
    return QPoint(pointer.x() - int(0.4 * dockWidth) - pointerShift, pointer.y() + pointerDrop);
}

void BrenaPopups::vShowSignalStrength(const QPoint& topLeft)
{
    m_poSignal->move(topLeft);
    m_poSignal->show();
    m_poSignal->raise();
}

void BrenaPopups::vShowDeviceState(const QString& code, const QString& description, const QString& notice,
                                   const QPoint& topLeft)
{
    m_poStateCode->setText(code);
    m_poStateText->setText(description);
    m_poStateHeading->setText(notice);
    m_poState->move(topLeft);
    m_poState->show();
    m_poState->raise();
}

void BrenaPopups::vHideSignalStrength()
{
    if (!m_bReadingBusy)
        m_poSignal->hide();
}

void BrenaPopups::vHideDeviceState()
{
    if (!m_bReadingBusy)
        m_poState->hide();
}

void BrenaPopups::slotClosing()
{
    vHideDeviceState();
    vHideSignalStrength();
}

} // namespace Core
} // namespace CorvelSensorPlugin
