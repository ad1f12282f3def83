#include "app/StartScreenUi.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace AppCore {

namespace {

QToolButton* poToolButton(QWidget* parent, const char* name, const QRect& geometry, const char* icon)
{
    QToolButton* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setCursor(QCursor(Qt::PointingHandCursor));
    button->setIcon(QIcon(QLatin1String(icon)));
    // The icon fits the button: a larger one would be cut off at the button's edges.
    button->setIconSize(QSize(44, 44));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

QLabel* poCaption(QWidget* parent, const char* name, const QRect& geometry, bool kerning)
{
    QLabel* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setEnabled(false);
    label->setGeometry(geometry);
    QFont font(QStringLiteral("Arial"), 11);
    font.setBold(true);
    font.setKerning(kerning);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

void StartScreenUi::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("StartScreenUi"));
    widget->resize(1269, 654);
    widget->setMinimumSize(760, 500);
    widget->setWindowIcon(QIcon(QStringLiteral(":/newPrefix/icons/Kalvio.svg")));
    widget->setAutoFillBackground(false);
    widget->setStyleSheet(QStringLiteral(
        "QWidget { background-repeat: no-repeat; }\n"
        "QToolButton[popupMode=\"1\"]::menu-button { border: none; border-top-right-radius: 10px;"
        " border-bottom-right-radius: 10px; width: 28px; }\n"
        "QToolButton::menu-arrow { image: url(:/newPrefix/icons/arrow.svg); width: 22px; height: 22px; }\n"
        "QToolButton::menu-arrow:open { position: relative; top: 1px; left: 1px; }\n"
        "QWidget#toolBox { border-image: url(:/newPrefix/icons/StartScreen.svg); }\n"
        // Plain buttons on the picture's panel (a nearly transparent colour turns black where the
        // window system has no alpha channel).
        "QToolButton { background: transparent; border: none; border-radius: 8px; }\n"
        "QToolButton:hover { background-color: #dcebf7; }\n"
        "QLabel#lblDevice, QLabel#lblTemplate { color: #1b4f7a; }\n"));

    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    toolBox = new QWidget(widget);
    toolBox->setObjectName(QStringLiteral("toolBox"));
    toolBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolBox->setMinimumSize(760, 400);
    toolBox->setMaximumSize(770, 400);
    gridLayout->addWidget(toolBox, 0, 0);

    // Buttons and captions centred in the picture's panel, the captions as wide as its inside
    // (a caption in a longer language wraps there instead of reaching over the panel's edge).
    const QRect panel = oPanel();
    const int middle = panel.center().x() + 1;
    const QRect inside = panel.adjusted(3, 0, -3, 0);
    ConnectToDevice = poToolButton(toolBox, "ConnectToDevice", QRect(middle - 30, 130, 61, 51),
                                   ":/newPrefix/icons/connect_yes.svg");
    lblDevice = poCaption(toolBox, "lblDevice", QRect(inside.x(), 180, inside.width(), 61), true);
    Open = poToolButton(toolBox, "Open", QRect(middle - 25, 260, 51, 51), ":/newPrefix/icons/file_open.svg");
    Open->setEnabled(true);
    Open->setPopupMode(QToolButton::DelayedPopup);
    lblTemplate = poCaption(toolBox, "lblTemplate", QRect(inside.x(), 310, inside.width(), 51), false);

    lblTagline = new QLabel(toolBox);
    lblTagline->setObjectName(QStringLiteral("lblTagline"));
    lblTagline->setGeometry(204, 200, 420, 64);
    lblTagline->setWordWrap(true);
    lblTagline->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont tagline = lblTagline->font();
    tagline.setPointSize(13);
    lblTagline->setFont(tagline);
    lblTagline->setStyleSheet(QStringLiteral("color: #31363b; background: transparent;"));

    retranslateUi(widget);
}

void StartScreenUi::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("StartScreenUi", "Start Screen"));
    ConnectToDevice->setText(QString());
    lblDevice->setText(QCoreApplication::translate("StartScreenUi", "Connect to Device"));
    Open->setText(QCoreApplication::translate("StartScreenUi", "Open"));
    lblTemplate->setText(QCoreApplication::translate("StartScreenUi", "Open project"));
    lblTagline->setText(QCoreApplication::translate(
        "StartScreenUi", "Find, connect and configure industrial sensors; watch their values live in charts."));
}

} // namespace AppCore
