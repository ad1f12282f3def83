import QtQuick 2.12
import Element 1.0

// Draws one element of an assistant page with the component of its type.
Loader {
    id: loader
    property var element
    // The assistant page (switchPage, reportMaxXPos).
    property var assistant
    width: parent ? parent.width : 370
    visible: element ? element.visible : false
    enabled: element ? element.enabled : false

    function componentOf(type) {
        switch (type) {
        case Element.Title: return "TitleComponent.qml"
        case Element.Description: return "DescriptionElement.qml"
        case Element.DescriptionExtended: return "DescriptionComponent.qml"
        case Element.NextModule:
        case Element.CloseAssistant: return "NextModuleElement.qml"
        case Element.Url: return "UrlElement.qml"
        case Element.SpinBox: return "SpinBoxComponent.qml"
        case Element.DoubleSpinBox: return "DoubleSpinBoxComponent.qml"
        case Element.Switch: return "SwitchComponent.qml"
        case Element.Buttons: return "ButtonsComponent.qml"
        case Element.Label: return "LabelComponent.qml"
        case Element.CheckBox: return "CheckBoxComponent.qml"
        case Element.Button: return "ButtonComponent.qml"
        case Element.Box: return "BoxComponent.qml"
        case Element.ComboBox: return "ComboBoxComponent.qml"
        default: return ""
        }
    }

    sourceComponent: {
        if (!element)
            return null
        switch (element.typeID) {
        case Element.Spacer: return spacerItem
        case Element.Separator: return separatorItem
        case Element.Icon: return iconItem
        default: return null
        }
    }
    source: element && sourceComponent === null ? componentOf(element.typeID) : ""

    onLoaded: {
        if (item.hasOwnProperty("element"))
            item.element = Qt.binding(function() { return loader.element })
        if (item.hasOwnProperty("assistant"))
            item.assistant = Qt.binding(function() { return loader.assistant })
        if (item.hasOwnProperty("buttonText") && element.typeID !== Element.Box)
            item.buttonText = element.typeID === Element.CloseAssistant ? qsTr("Close Assistant") : qsTr("Go to next module")
    }

    Component { id: spacerItem; Item { height: loader.element.height } }
    Component {
        id: separatorItem
        Rectangle { height: loader.element.visible ? 1 : 0; color: "white" }
    }
    Component {
        id: iconItem
        Item {
            width: 400
            height: 40
            QuestionMarkComponent {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                tip: loader.element.iconText
            }
        }
    }
}
