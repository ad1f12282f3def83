import QtQuick 2.12
import Element 1.0

// Draws the first page of the model the way the assistant pages do: one row per element, chosen
// by its type, texts re-evaluated through forceTranslate.
Column {
    id: root
    width: 370

    property var page: _cppAssistantManager.content[0]
    property string managerTitle: qsTr("Page") + _cppAssistantManager.forceTranslate

    function elementAt(i) { return page.elements[i] }
    function writeSwitch(i, on) { elementAt(i).status = on }
    function selectButton(i, index) { elementAt(i).selected = index }
    function goToPage(n) { _cppAssistantManager.setCurrentPageIndex(n) }

    Repeater {
        model: root.page.elements
        delegate: Text {
            objectName: "row" + index
            property int kind: modelData.typeID
            property string kindName: modelData.typeID === Element.Title ? "Title"
                                    : modelData.typeID === Element.Switch ? "Switch"
                                    : modelData.typeID === Element.Buttons ? "Buttons"
                                    : modelData.typeID === Element.Spacer ? "Spacer" : "other"
            property bool on: modelData.typeID === Element.Switch ? modelData.status : false
            property int selected: modelData.typeID === Element.Buttons ? modelData.selected : -1
            property string hint: qsTr("Help") + modelData.forceTranslate
            text: (modelData.typeID === Element.Title ? modelData.title
                   : modelData.typeID === Element.Switch ? modelData.switchText : "") + modelData.forceTranslate
        }
    }
}
