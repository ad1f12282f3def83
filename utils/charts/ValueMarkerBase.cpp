#include "utils/charts/ValueMarkerBase.h"

#include "utils/ShownNumber.h"

#include <QBackingStore>
#include <QEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

namespace Utils {

namespace {

// The texts a box keeps measured; beyond this it starts afresh (a value that wanders over a
// wide range).
const int keptTexts = 256;

} // namespace

QString oValueBoxNumber(double value, int precision)
{
    return ShownNumber::oFixed(value, precision).rightJustified(3, QLatin1Char(' '));
}

ValueMarkerBase::ValueMarkerBase(QwtPlot* plot, int boxWidth)
    : QWidget(plot->canvas())
    , m_poPlot(plot)
    , m_oPen(QColor(0, 97, 158), 2)
    , m_nBoxWidth(boxWidth)
{
    // The box paints what lies under it itself (vPaintUnder): a new value repaints the box
    // alone, not the canvas under it with every widget above that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ValueMarkerBase::~ValueMarkerBase() = default;

void ValueMarkerBase::vSetValuePrecision(const int& precision)
{
    if (precision == m_nPrecision)
        return;
    vTextsChanged();
    m_nPrecision = precision;
    // More decimals need a wider box at once, not only once a value arrives: offline the box
    // shows its zero with the new decimals.
    vFitText();
    update();
}

int ValueMarkerBase::nSetValuePrecision() const
{
    return m_nPrecision;
}

const double& ValueMarkerBase::s64Value() const
{
    return m_dValue;
}

double ValueMarkerBase::getSecondValue() const
{
    return m_dSecondValue;
}

void ValueMarkerBase::vSetMarkerText(QString text)
{
    if (text == m_oMarkerText)
        return;
    vTextsChanged();
    m_oMarkerText = text;
    vFitText();
    update();
}

bool ValueMarkerBase::bTextsCurrent() const
{
    return m_bTextsCurrent && m_oTextsLocale == QLocale();
}

void ValueMarkerBase::vTextsMade() const
{
    m_bTextsCurrent = true;
    m_oTextsLocale = QLocale();
}

void ValueMarkerBase::vTextsChanged()
{
    m_bTextsCurrent = false;
}

void ValueMarkerBase::vSetVisible(bool visible)
{
    setVisible(visible);
}

void ValueMarkerBase::vItemChanged()
{
    update();
}

void ValueMarkerBase::resize(const QSize&)
{
    labelUpdate();
}

int ValueMarkerBase::nRightEdge() const
{
    const int textWidth = nTextWidth(oDisplayText());
    return qMax(m_nBoxWidth, textWidth + 2 * m_oPen.width() + 4) - 1;
}

int ValueMarkerBase::nTextWidth(const QString& text) const
{
    if (m_nEvenDigits < 0) {
        const QFontMetrics metrics(font());
        const int zero = metrics.horizontalAdvance(QLatin1Char('0'));
        m_nEvenDigits = 1;
        for (char digit = '1'; digit <= '9'; ++digit)
            if (metrics.horizontalAdvance(QLatin1Char(digit)) != zero)
                m_nEvenDigits = 0;
    }
    QString key = text;
    if (m_nEvenDigits == 1) {
        for (QChar& c : key)
            if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
                c = QLatin1Char('0');
    }
    const auto known = m_oMeasured.constFind(key);
    if (known != m_oMeasured.constEnd())
        return known.value();
    if (m_oMeasured.size() >= keptTexts)
        m_oMeasured.clear();
    const int width = QFontMetrics(font()).horizontalAdvance(text);
    m_oMeasured.insert(key, width);
    return width;
}

void ValueMarkerBase::vDrawText(QPainter& painter, const QRect& area, const QString& text)
{
    if (!m_oGlyphs.isValid())
        m_oGlyphs = QRawFont::fromFont(font());
    const QVector<quint32> glyphs = m_oGlyphs.isValid() ? m_oGlyphs.glyphIndexesForString(text) : QVector<quint32>();
    if (glyphs.size() != text.size() || glyphs.contains(0)) {
        // Characters from another font or joined into one glyph: the full text layout.
        painter.drawText(area, Qt::AlignLeft, text);
        return;
    }
    const QVector<QPointF> advances = m_oGlyphs.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QVector<QPointF> positions(glyphs.size());
    QPointF pen(0, m_oGlyphs.ascent());
    for (int i = 0; i < glyphs.size(); ++i) {
        positions[i] = pen;
        pen += advances.value(i);
    }
    QGlyphRun run;
    run.setRawFont(m_oGlyphs);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(area.topLeft(), run);
}

void ValueMarkerBase::vFitText()
{
    if (geometry().right() != nRightEdge())
        labelUpdate();
}

void ValueMarkerBase::labelUpdate()
{
    setGeometry(QRect(QPoint(0, 3), QPoint(nRightEdge(), 32)));
}

QString ValueMarkerBase::oSignalLabel()
{
    return tr("Signal");
}

void ValueMarkerBase::vCanvasChanged(QWidget* canvas, const QRect& area)
{
    if (!canvas)
        return;
    for (QObject* child : canvas->children()) {
        auto* box = qobject_cast<ValueMarkerBase*>(child);
        if (box && box->isVisible() && box->geometry().intersects(area))
            box->update((box->geometry() & area).translated(-box->pos()));
    }
}

bool ValueMarkerBase::event(QEvent* event)
{
    const bool done = QWidget::event(event);
    // A style sheet takes the attribute away when it polishes the box.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return done;
}

void ValueMarkerBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_oMeasured.clear();
        m_nEvenDigits = -1;
        m_oGlyphs = QRawFont();
        vFitText();
    }
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        vTextsChanged();
        vFitText();
        update();
    }
}

void ValueMarkerBase::translateElements(QString text)
{
    m_oKeptText = text;
}

void ValueMarkerBase::vPaintUnder(QPainter& painter)
{
    QWidget* canvas = parentWidget();
    if (!canvas)
        return;
    const QRect place = geometry();
    auto* plotCanvas = qobject_cast<QwtPlotCanvas*>(canvas);
    const QPixmap* picture = plotCanvas && plotCanvas->testPaintAttribute(QwtPlotCanvas::BackingStore)
        ? plotCanvas->backingStore()
        : nullptr;
    if (picture && !picture->isNull() && picture->size() == canvas->size() * picture->devicePixelRatio()) {
        // What the canvas shows is its picture.
        const qreal ratio = picture->devicePixelRatio();
        painter.drawPixmap(QRectF(rect()), *picture,
                           QRectF(place.x() * ratio, place.y() * ratio, place.width() * ratio, place.height() * ratio));
    } else {
        // No picture (yet): the canvas paints its part.
        QPixmap part(size());
        part.fill(Qt::white);
        canvas->render(&part, QPoint(), QRegion(place), QWidget::DrawWindowBackground);
        painter.drawPixmap(0, 0, part);
    }
    // Widgets of the canvas beneath the box (earlier children) show through it as well.
    for (QObject* child : canvas->children()) {
        if (child == this)
            break;
        auto* below = qobject_cast<QWidget*>(child);
        if (!below || !below->isVisible() || below->isWindow() || !below->geometry().intersects(place))
            continue;
        const QRect shared = below->geometry() & place;
        below->render(&painter, shared.topLeft() - place.topLeft(),
                      QRegion(shared.translated(-below->pos())), QWidget::DrawChildren);
    }
}

bool ValueMarkerBase::bPaintBox(const QString& text)
{
    QPainter painter(this);
    vPaintUnder(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_oPen);
    const int w = m_oPen.width();
    const QRect area = geometry().translated(w, -w);
    painter.fillRect(area, QColor(255, 255, 255, 150));
    vDrawText(painter, area, text);
    QBackingStore* store = window()->backingStore();
    return store && painter.paintEngine() && painter.paintEngine()->paintDevice() == store->paintDevice();
}

} // namespace Utils
