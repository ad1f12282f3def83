#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>
#include <functional>

class QAction;
class QToolBar;

namespace CorvelSensorPlugin {
namespace Core {

// The output indicators of the sensor-operations tool bar: one per child of the catalogue's
// "outputstatus.matches" (key "out<n>", text "<capture group>[:<bit>]"), each showing the state
// of its output from an output-state answer. The thirteenth indicator has three states of its
// own (8, 9, 10); the others show 2 (set) or 1 (clear), and 0 while their output is switched off.
class HestaOutputLeds : public QObject
{
    Q_OBJECT
public:
    typedef boost::property_tree::ptree Tree;
    // Whether the output of an indicator (index from 0) is switched off.
    typedef std::function<bool(int index)> OutputOff;

    // outputStatus may be null (no indicators).
    HestaOutputLeds(const Tree* outputStatus, QToolBar* bar, OutputOff off, QObject* parent = nullptr);

    int nCount() const { return m_oLeds.size(); }
    // The indicator's number (from its key), shown state and action; 0 / null beyond the list.
    int nNumber(int index) const;
    int nShownState(int index) const;
    QAction* action(int index) const;

    // The indicators from an output-state answer's payload, matched with the catalogue's expect.
    void vUpdate(const QString& payload);
    void vSetState(int index, int state);

signals:
    // An indicator was clicked: the output of its number.
    void outputChosen(int number);

private:
    struct Led
    {
        int number = 0;
        QString capture;  // "<capture group>[:<bit>]"
        QAction* action = nullptr;
        int shown = 0;
    };
    QList<Led> m_oLeds;
    QString m_oExpect;
    OutputOff m_fOff;
};

} // namespace Core
} // namespace CorvelSensorPlugin
