#include "utils/charts/colour/ColorRenderer.h"

#include "utils/platform/Prompt.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolBar>

namespace Utils {

class ColorRendererPrivate
{
public:
    QColor m_oWhite = QColor(255, 255, 255);
    QColor m_oBlack = QColor(0, 0, 0);
    bool m_bCalibrated = false;
    bool m_bTools = true;
    QColor m_oRaw = QColor(0, 0, 0);
    QColor m_oShown = QColor(0, 0, 0);
    QAction* m_poReset = nullptr;
    QAction* m_poWhite = nullptr;
    QAction* m_poBlack = nullptr;
    std::unique_ptr<QWidget> m_poValueDisplay;
    QWidget* m_poToolbarPlace = nullptr;
    QWidget* m_poActualColor = nullptr;
    QLabel* m_poLabels[6] = {};
    QLabel* m_poRedValue = nullptr;
    QLabel* m_poGreenValue = nullptr;
    QLabel* m_poBlueValue = nullptr;

    // Each component of white must lie above black, else the mapping has no range.
    bool bReferencesUsable() const
    {
        return m_oWhite.red() != m_oBlack.red() && m_oWhite.green() != m_oBlack.green() &&
               m_oWhite.blue() != m_oBlack.blue();
    }
};

namespace {

int nCalibrate(int value, int black, int white)
{
    if (value < black)
        value = black;
    if (value > white)
        value = white;
    const float factor = float(255.0 / double(white - black));
    return int(factor * float(value - black));
}

const char* const kIconReset = ":/newPrefix/icons/varnholt-mouse-tool-delete.svg";

} // namespace

ColorRenderer::ColorRenderer(QWidget* parent, bool showValues, bool withTools)
    : QWidget(parent)
    , d(new ColorRendererPrivate)
{
    d->m_bTools = withTools;
    vBuildForm();
    vBuildValueDisplay(showValues);
    if (withTools)
        vBuildTools();
    vRetranslate();
    vRefresh();
}

ColorRenderer::~ColorRenderer() = default;

void ColorRenderer::vBuildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ColorRenderUi"));
    resize(568, 380);
    setWindowIcon(QIcon(QString::fromLatin1(kIconReset)));
    QGridLayout* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    d->m_poToolbarPlace = new QWidget(this);
    d->m_poToolbarPlace->setObjectName(QStringLiteral("toolbarPlace"));
    grid->addWidget(d->m_poToolbarPlace, 0, 0);
    d->m_poActualColor = new QWidget(this);
    d->m_poActualColor->setObjectName(QStringLiteral("actualColor"));
    d->m_poActualColor->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    d->m_poActualColor->setMinimumSize(0, 32);
    d->m_poActualColor->setAutoFillBackground(true);
    d->m_poActualColor->setStyleSheet(QString());
    grid->addWidget(d->m_poActualColor, 1, 0);
    grid->setRowStretch(1, 1);
}

void ColorRenderer::vBuildValueDisplay(bool showValues)
{
    d->m_poValueDisplay.reset(new QWidget);
    QWidget* display = d->m_poValueDisplay.get();
    display->setObjectName(QStringLiteral("RGBDisplay"));
    display->resize(185, 16);
    QGridLayout* grid = new QGridLayout(display);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    static const char* const names[] = {"label", "redValue", "label_2", "greenValue", "label_3", "blueValue"};
    QFont bold = display->font();
    bold.setBold(true);
    // Room for three digits in the font at hand, at least the nominal 21 pixels.
    const int valueWidth = qMax(21, QFontMetrics(bold).horizontalAdvance(QStringLiteral("888")) + 2);
    for (int i = 0; i < 6; ++i) {
        QLabel* label = new QLabel(display);
        label->setObjectName(QString::fromLatin1(names[i]));
        label->setFont(bold);
        if (i % 2 == 1) {
            label->setMinimumWidth(valueWidth);
            label->setMaximumWidth(valueWidth);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        grid->addWidget(label, 0, i);
        d->m_poLabels[i] = label;
        if (!showValues)
            label->hide();
    }
    d->m_poRedValue = d->m_poLabels[1];
    d->m_poGreenValue = d->m_poLabels[3];
    d->m_poBlueValue = d->m_poLabels[5];
}

void ColorRenderer::vBuildTools()
{
    d->m_poReset = new QAction(QIcon(QString::fromLatin1(kIconReset)), QString(), this);
    d->m_poReset->setObjectName(QStringLiteral("actionReset"));
    d->m_poReset->setEnabled(false);
    d->m_poWhite = new QAction(QIcon(QStringLiteral(":/newPrefix/icons/Display_White_Level.png")), QString(), this);
    d->m_poWhite->setObjectName(QStringLiteral("actionWhiteCalibration"));
    d->m_poBlack = new QAction(QIcon(QStringLiteral(":/newPrefix/icons/Display_Black_Level.png")), QString(), this);
    d->m_poBlack->setObjectName(QStringLiteral("actionBlackCalibration"));

    QHBoxLayout* layout = new QHBoxLayout(d->m_poToolbarPlace);
    layout->setContentsMargins(0, 0, 0, 0);
    QToolBar* toolBar = new QToolBar(d->m_poToolbarPlace);
    toolBar->addAction(d->m_poReset);
    toolBar->addAction(d->m_poWhite);
    toolBar->addAction(d->m_poBlack);
    toolBar->addSeparator();
    // The tool bar takes over the value display.
    toolBar->addWidget(d->m_poValueDisplay.release());
    layout->addWidget(toolBar);

    connect(d->m_poReset, &QAction::triggered, this, &ColorRenderer::slotResetCalibration);
    connect(d->m_poBlack, &QAction::triggered, this, &ColorRenderer::slotSetBlackBalance);
    connect(d->m_poWhite, &QAction::triggered, this, &ColorRenderer::slotSetWhiteBalance);
}

QWidget* ColorRenderer::valueDisplay() const
{
    return d->m_poRedValue ? d->m_poRedValue->parentWidget() : nullptr;
}

void ColorRenderer::vRetranslate()
{
    setWindowTitle(tr("Form"));
    if (QWidget* display = valueDisplay())
        display->setWindowTitle(tr("Form"));
    static const char* const texts[] = {QT_TR_NOOP("Red :"), nullptr, QT_TR_NOOP("Green:"), nullptr,
                                        QT_TR_NOOP("Blue:"), nullptr};
    for (int i = 0; i < 6; i += 2)
        d->m_poLabels[i]->setText(tr(texts[i]));
    if (d->m_poReset) {
        d->m_poReset->setToolTip(tr("Reset calibration"));
        d->m_poWhite->setToolTip(tr("White level calibration"));
        d->m_poBlack->setToolTip(tr("Black level calibration"));
    }
}

void ColorRenderer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && d->m_bTools)
        vRetranslate();
    else
        QWidget::changeEvent(event);
}

QColor ColorRenderer::calibrated(const QColor& raw) const
{
    if (!d->bReferencesUsable())
        return raw;
    return QColor(nCalibrate(raw.red(), d->m_oBlack.red(), d->m_oWhite.red()),
                  nCalibrate(raw.green(), d->m_oBlack.green(), d->m_oWhite.green()),
                  nCalibrate(raw.blue(), d->m_oBlack.blue(), d->m_oWhite.blue()));
}

void ColorRenderer::setColor(const QColor& color)
{
    d->m_oRaw = color;
    d->m_oShown = d->m_bCalibrated ? calibrated(color) : color;
    vRefresh();
}

void ColorRenderer::vRefresh()
{
    QPalette palette = d->m_poActualColor->palette();
    palette.setColor(QPalette::Window, d->m_oShown);
    d->m_poActualColor->setPalette(palette);
    d->m_poActualColor->setAutoFillBackground(true);
    d->m_poActualColor->show();
    d->m_poRedValue->setText(QString::number(d->m_oShown.red()));
    d->m_poGreenValue->setText(QString::number(d->m_oShown.green()));
    d->m_poBlueValue->setText(QString::number(d->m_oShown.blue()));
}

void ColorRenderer::vReferenceChanged()
{
    // References without a range (white equal to black in a component) cannot calibrate.
    d->m_bCalibrated = d->bReferencesUsable();
    if (d->m_poReset)
        d->m_poReset->setEnabled(true);
}

void ColorRenderer::setWhiteColorRef(QColor color)
{
    d->m_oWhite = color;
    vReferenceChanged();
}

void ColorRenderer::setBlackColorRef(QColor color)
{
    d->m_oBlack = color;
    vReferenceChanged();
}

QColor ColorRenderer::whiteColorRef() const
{
    return d->m_oWhite;
}

QColor ColorRenderer::blackColorRef() const
{
    return d->m_oBlack;
}

bool ColorRenderer::isCalibrated() const
{
    return d->m_bCalibrated;
}

QColor ColorRenderer::displayedColor() const
{
    return d->m_oShown;
}

void ColorRenderer::slotResetCalibration()
{
    d->m_oWhite = QColor(255, 255, 255);
    d->m_oBlack = QColor(0, 0, 0);
    d->m_bCalibrated = false;
    if (d->m_poReset)
        d->m_poReset->setEnabled(false);
}

void ColorRenderer::slotSetBlackBalance()
{
    Prompt::information(nullptr, tr("Color calibration"),
                        tr("Please put a black object in front of the sensor and close this window"),
                        QMessageBox::Close);
    setBlackColorRef(d->m_oRaw);
}

void ColorRenderer::slotSetWhiteBalance()
{
    Prompt::information(nullptr, tr("Color calibration"),
                        tr("Please put a white object in front of the sensor and close this window"),
                        QMessageBox::Close);
    setWhiteColorRef(d->m_oRaw);
}

} // namespace Utils
