#pragma once

#include "utils/UtilsGlobal.h"

#include <QHash>
#include <QLocale>
#include <QPen>
#include <QRawFont>
#include <QWidget>

class QwtPlot;

namespace Utils {

// What the value boxes share: a box at the top left of a plot's canvas holding a value, a
// second value, a precision and an optional text shown instead of the values.
class UTILS_EXPORT ValueMarkerBase : public QWidget
{
    Q_OBJECT
public:
    ~ValueMarkerBase() override;

    void vSetValuePrecision(const int& precision);
    int nSetValuePrecision() const;
    const double& s64Value() const;
    double getSecondValue() const;
    void vSetMarkerText(QString text);
    void vSetVisible(bool visible);
    void vItemChanged();
    // Lays the box out again; the size is not used.
    void resize(const QSize& size);
    void labelUpdate();
    // Keeps a translated label text (not shown).
    void translateElements(QString text);
    // The text the box shows.
    virtual QString oDisplayText() const { return QString(); }
    // The name of the measured signal in the boxes' texts, in the language now installed.
    static QString oSignalLabel();
    // The picture of canvas changed in area (its canvas coordinates): the boxes on it that cover
    // a part of it are repainted. A box paints what lies under it itself, so the canvas's own
    // repaint leaves the box's pixels as they were.
    static void vCanvasChanged(QWidget* canvas, const QRect& area);

protected:
    ValueMarkerBase(QwtPlot* plot, int boxWidth);
    // The right edge of the box in canvas pixels: the box is as wide as its text needs in the
    // font at hand, and never narrower than its nominal width.
    virtual int nRightEdge() const;
    // Lays the box out again when its text needs another width.
    void vFitText();
    // Paints what the canvas shows under the box, then the background box and the text, left
    // aligned; whether it painted into the window (not a grab or a print of the box).
    bool bPaintBox(const QString& text);
    // What the canvas and the widgets beneath the box show where the box lies: the box is
    // half-transparent, but paints all of itself.
    void vPaintUnder(QPainter& painter);
    // A language switch: the text is laid out and drawn anew in the new language.
    void changeEvent(QEvent* event) override;
    // Whether the texts made last still show what the box holds: nothing they are made of
    // changed since (values, decimals, marker text, language) and the number locale is the same.
    // A live box is measured, compared and painted several times per frame, and making its text
    // (number formatting, the translated label) is the dearer part of that.
    bool bTextsCurrent() const;
    // The texts were made anew from what the box holds now.
    void vTextsMade() const;
    // Something the texts are made of changed: the next use makes them anew.
    void vTextsChanged();
    bool event(QEvent* event) override;
    // The width of a text in the widget's font. Measuring is a text layout, and a live value
    // changes its text with nearly every sample: where the font gives every digit the same
    // advance, texts that differ only in their digits share one measure.
    int nTextWidth(const QString& text) const;

    double m_dValue = 0;
    double m_dSecondValue = 0;
    int m_nPrecision = 0;
    QwtPlot* m_poPlot = nullptr;
    QPen m_oPen;
    QString m_oMarkerText;
    QString m_oKeptText;
    int m_nBoxWidth = 100;

private:
    // Draws a text left aligned at the top of area. A live value changes its text with
    // nearly every paint: where the widget's font holds a glyph for every character, the glyphs
    // are placed one after the other by their advances (kerning included) instead of laying the
    // text out anew.
    void vDrawText(QPainter& painter, const QRect& area, const QString& text);

    // The texts measured (their digits as zeros where they share one advance) and their widths.
    mutable QHash<QString, int> m_oMeasured;
    // Whether the widget's font gives every digit the same advance; -1 until known.
    mutable int m_nEvenDigits = -1;
    // The widget's font as glyphs; invalid until a text is drawn, and again after a font change.
    QRawFont m_oGlyphs;
    // Whether the texts made last are still current, and the number locale they were made in.
    mutable bool m_bTextsCurrent = false;
    mutable QLocale m_oTextsLocale;
};

// A value in fixed-point notation, right-aligned in a field of at least 3 characters.
QString oValueBoxNumber(double value, int precision);

} // namespace Utils
