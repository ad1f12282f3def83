// Which widgets of a process paint, and how often: installed on the application, it counts the
// paint events each widget receives (by class and object name) and the pixels they cover while it
// is switched on, and prints them, the busiest first. A benchmark switches it on for a span when
// KALVIO_BENCH_PAINTS=1 is set, to show what a poll repaints.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

class PaintTally : public QObject
{
public:
    explicit PaintTally(QObject* parent = nullptr)
        : QObject(parent)
    {
        if (qEnvironmentVariableIntValue("KALVIO_BENCH_PAINTS") == 1)
            qApp->installEventFilter(this);
    }
    void vStart()
    {
        m_oCounts.clear();
        m_bOn = true;
    }
    // Prints the counts of the span since vStart on the error output, under `title`.
    void vPrint(const char* title)
    {
        m_bOn = false;
        if (qEnvironmentVariableIntValue("KALVIO_BENCH_PAINTS") != 1)
            return;
        std::vector<std::pair<QString, Tally>> rows;
        for (auto it = m_oCounts.cbegin(); it != m_oCounts.cend(); ++it)
            rows.emplace_back(it.key(), it.value());
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a.second.nPaints > b.second.nPaints; });
        std::fprintf(stderr, "paints, %s (count, thousands of pixels):\n", title);
        for (const auto& row : rows)
            std::fprintf(stderr, "  %6d %9.1f %s\n", row.second.nPaints, row.second.dPixels / 1000.0,
                         qPrintable(row.first));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_bOn && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QString name = QString::fromLatin1(watched->metaObject()->className());
            if (!watched->objectName().isEmpty())
                name += QLatin1Char(' ') + watched->objectName();
            if (QObject* parent = watched->parent())
                name += QStringLiteral(" in ") + QString::fromLatin1(parent->metaObject()->className()) +
                        QLatin1Char(' ') + parent->objectName();
            const QSize size = static_cast<QWidget*>(watched)->size();
            name += QStringLiteral(" (%1 x %2)").arg(size.width()).arg(size.height());
            Tally& tally = m_oCounts[name];
            ++tally.nPaints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                tally.dPixels += double(rect.width()) * rect.height();
        }
        return false;
    }

private:
    struct Tally
    {
        int nPaints = 0;
        double dPixels = 0;
    };
    QHash<QString, Tally> m_oCounts;
    bool m_bOn = false;
};
