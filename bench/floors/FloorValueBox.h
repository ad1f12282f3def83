#pragma once

// The box on a floor's plot canvas that shows its signal's newest value, as the product's value
// boxes do: dark blue text on half transparent white in the canvas's top left corner, repainted
// only when the text it shows changes.
#include <QPainter>
#include <QString>
#include <QWidget>

class FloorValueBox : public QWidget
{
public:
    explicit FloorValueBox(QWidget* canvas)
        : QWidget(canvas)
    {
        setGeometry(0, 3, 100, 30);
    }

    void vSetText(const QString& shown)
    {
        if (shown == text)
            return;
        text = shown;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 97, 158), 2));
        p.fillRect(rect(), QColor(255, 255, 255, 150));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    }

private:
    QString text;
};
