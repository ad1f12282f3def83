import QtQuick 2.12
import QtQuick.Controls 2.12
import Element 1.0

// Draws one element of an assistant page by its type and binds to its properties.
Loader {
    id: loader
    property var element
    width: parent ? parent.width : 360
    visible: element ? element.visible : false
    enabled: element ? element.enabled : false

    sourceComponent: {
        if (!element)
            return null
        switch (element.typeID) {
        case Element.Title: return titleItem
        case Element.Spacer: return spacerItem
        case Element.Description:
        case Element.DescriptionExtended: return descriptionItem
        case Element.Separator: return separatorItem
        case Element.Switch: return switchItem
        case Element.Buttons: return buttonsItem
        case Element.SpinBox: return spinItem
        case Element.Signal: return signalItem
        case Element.Box: return boxItem
        default: return null
        }
    }

    Component {
        id: titleItem
        Text {
            objectName: "title"
            text: loader.element.title + loader.element.forceTranslate
            color: "#00619E"
            font.pixelSize: 18
            font.bold: true
        }
    }
    Component { id: spacerItem; Item { height: loader.element.height } }
    Component {
        id: descriptionItem
        Text {
            text: loader.element.description + loader.element.forceTranslate
            wrapMode: Text.WordWrap
            font.pixelSize: 13
        }
    }
    Component { id: separatorItem; Rectangle { height: 1; color: "#00619E" } }
    Component {
        id: switchItem
        Switch {
            objectName: loader.element.objectName
            text: loader.element.switchText + loader.element.forceTranslate
            checked: loader.element.status
            onToggled: loader.element.status = checked
        }
    }
    Component {
        id: buttonsItem
        Row {
            spacing: 6
            Repeater {
                model: loader.element.names
                Button {
                    objectName: loader.element.objectName + "_" + index
                    text: modelData + loader.element.forceTranslate
                    checkable: true
                    checked: loader.element.selected === index
                    highlighted: checked
                    onClicked: loader.element.selected = index
                }
            }
        }
    }
    Component {
        id: boxItem
        Row {
            spacing: 8
            Text { text: loader.element.labelText + loader.element.forceTranslate; anchors.verticalCenter: parent.verticalCenter }
            Rectangle {
                width: 80; height: 28; border.color: "#00619E"
                Text { anchors.centerIn: parent; text: loader.element.buttonText }
            }
        }
    }
    Component {
        id: spinItem
        Row {
            spacing: 8
            property bool password: loader.element.objectName.indexOf("Password") === 0
            Text { text: loader.element.spinText + loader.element.forceTranslate; anchors.verticalCenter: parent.verticalCenter }
            TextField {
                visible: parent.password
                objectName: loader.element.objectName
                echoMode: TextInput.Password
                onEditingFinished: { if (text.length > 0) { loader.element.textInput = text; text = "" } }
            }
            SpinBox {
                visible: !parent.password
                from: loader.element.spinFrom
                to: loader.element.spinTo
                value: loader.element.spinValue
                onValueModified: loader.element.spinValue = value
            }
        }
    }
    Component {
        id: signalItem
        Column {
            spacing: 6
            Row {
                spacing: 6
                Repeater {
                    model: [loader.element.backgroundColor3, loader.element.backgroundColor1,
                            loader.element.backgroundColor, loader.element.backgroundColor2]
                    Rectangle { width: 40; height: 24; radius: 4; color: modelData; border.color: "#00619E" }
                }
            }
            Button {
                text: loader.element.buttonText + loader.element.forceTranslate
                onClicked: loader.element.elementClicked()
            }
        }
    }
}
