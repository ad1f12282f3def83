import QtQuick 2.12
import QtQuick.Controls 2.12

// A labelled choice from a list; the page lines up the combo boxes and buttons of a page.
Item {
    id: item
    objectName: "ComboBoxComponent"
    property var element
    property var assistant
    property real xPos: 150
    property real computedWidth: 150
    width: parent ? parent.width : 370
    height: 40
    Row {
        id: label
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        QuestionMarkComponent {
            visible: element && element.helpText !== ""
            tip: element ? element.helpText : ""
        }
        Text {
            text: element ? element.labelText : ""
            color: "white"
            font.pointSize: 10
        }
    }
    Component.onCompleted: if (assistant) assistant.reportMaxXPos(label.x + label.width)
    ComboBox {
        id: combo
        x: item.xPos
        width: item.computedWidth
        height: 30
        anchors.verticalCenter: parent.verticalCenter
        model: element ? element.itemList : []
        currentIndex: element ? element.selectedIndex : -1
        onCurrentIndexChanged: if (element && currentIndex !== element.selectedIndex) element.selectedIndex = currentIndex
        background: Rectangle { radius: 5; color: "white" }
        indicator: Image {
            x: combo.width - width - 8
            anchors.verticalCenter: parent.verticalCenter
            rotation: 180
            source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/images/dial-indicator.png"
            opacity: combo.pressed ? 0.5 : 1
        }
        popup: Popup {
            y: combo.height - 1
            width: combo.width
            modal: true
            padding: 1
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: combo.popup.visible ? combo.delegateModel : null
                ScrollIndicator.vertical: ScrollIndicator {}
            }
            background: Rectangle { border.color: "#00619E"; radius: 2 }
            onClosed: item.parent.forceActiveFocus()
        }
    }
}
