#pragma once

#include "utils/charts/ValueMarkerBase.h"

namespace Utils {

// A small box in the top-left corner of a plot's canvas showing the plot's current reading.
class UTILS_EXPORT ValueMarker : public ValueMarkerBase
{
    Q_OBJECT
public:
    explicit ValueMarker(QwtPlot* plot);
    ~ValueMarker() override;

    void vSetValue(const double& value, const double& second);
    // Keeps the values for the box's next showing (vShowValue), for a chart that shows its
    // boxes at its own pace while samples come faster.
    void vStoreValue(const double& value, const double& second);
    // Fits the box to its text and repaints it.
    void vShowValue();
    // The same, but a box that shows its text already (a steady reading) is not repainted.
    void vShowChangedValue();
    void vSetCustom(bool on);
    bool getCustom() const;
    void vSetTIFFCustom(bool on);
    // The same second custom flag under the name the charts use.
    void vSetTamsaFCustom(bool on) { vSetTIFFCustom(on); }
    void vHideSignal(bool hide);
    void vSetMarkerText(bool on);
    using ValueMarkerBase::vSetMarkerText;
    // The text the box shows (in custom mode the first of its two texts).
    QString oDisplayText() const override;
    // All the box paints: its text, and in custom mode its second text on a line of its own.
    QString oPaintedText() const;
    // In custom mode, where the box draws its second text (the signal), in the box's own
    // coordinates: as wide and high as the text, beginning 155 pixels before the box's right edge
    // (a pen's width inside it), or earlier where the text needs more room.
    QRect oSignalTextArea() const;

protected:
    int nRightEdge() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString oSecondText() const;
    // The text of the box and all it paints, made from what it holds now.
    QString oMakeDisplayText() const;
    // Makes the texts anew where something they are made of changed since they were made.
    void vMakeTexts() const;
    // Sets a flag the texts depend on.
    void vSetFlag(bool& flag, bool on);

    bool m_bCustom = false;
    bool m_bTiffCustom = true;
    bool m_bHideSignal = false;
    bool m_bMarkerTextFlag = false;
    bool m_bRelayout = true;
    // What the last paint showed; null before the first.
    QString m_oPainted;
    // The texts as made last (see bTextsCurrent).
    mutable QString m_oDisplayMade;
    mutable QString m_oPaintedMade;
};

} // namespace Utils
