#pragma once

#include <QObject>
#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>

class QtBrowserItem;
class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// What a chosen enumerator item of the colour window's tree sets off: the rows its "disable" list
// names hidden, those its "enable" list names shown (an entry "OPERATIONMODE" or "OPERATIONMODE1"
// stands for the operation mode of the connected sensor's version), and whether a row and all its
// parents are shown. The window owns it.
class HestaEnumeratorLists : public QObject
{
    Q_OBJECT
public:
    typedef boost::property_tree::ptree Tree;

    explicit HestaEnumeratorLists(SensorWindow* window);
    ~HestaEnumeratorLists() override;

    void vApplyDisableList(const Tree& item, const QString& enumId);
    void vApplyEnableList(const Tree& item, const QString& enumId);
    // Both lists of the item the enumerator property now shows.
    void vApplyEnumeratorLists(QtProperty* enumerator);
    // The lists of every enumerator's item (the tree built, every parameter read).
    void vApplyAllEnumeratorLists();
    // The catalogue item an enumerator shows ("itemslike" followed), or null.
    const Tree* poChosenItem(QtProperty* enumerator) const;
    // The property's rows and their parents are all shown.
    bool bIsShown(QtProperty* property) const;

private:
    // The property of id hidden or shown in every top-level item of the browser.
    void vShowDependent(const QString& id, bool visible);
    bool bShownBelow(QtBrowserItem* item, QtProperty* property) const;

    SensorWindow& m_oWindow;
};

} // namespace Core
} // namespace CorvelSensorPlugin
