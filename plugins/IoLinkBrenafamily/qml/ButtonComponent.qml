import QtQuick 2.12
import QtQuick.Controls 2.12

// A labelled push button; the page lines up the buttons and combo boxes of a page (xPos, computedWidth).
Item {
    id: item
    objectName: "ButtonComponent"
    property var element
    property var assistant
    property real xPos: 20
    property real computedWidth: 160
    readonly property bool alignRight: element ? element.alignRight : false
    width: parent ? parent.width : 370
    visible: element ? element.visible : false
    height: visible ? 50 : 0
    Row {
        id: label
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        QuestionMarkComponent {
            visible: element && element.iconText !== ""
            tip: element ? element.iconText : ""
        }
        Text {
            id: labelText
            text: element ? element.labelText : ""
            color: "white"
            font.pointSize: 10
            onTextChanged: item.placeAfterLabel()
        }
    }
    function placeAfterLabel() {
        const pos = label.x + labelText.paintedWidth + 15
        if (alignRight) {
            computedWidth = width - pos
            xPos = pos
        } else if (xPos < pos) {
            computedWidth -= pos - xPos
            xPos = pos
        }
    }
    Component.onCompleted: if (assistant) assistant.reportMaxXPos(label.x + label.width)
    Button {
        id: button
        objectName: element ? element.objectName : ""
        x: item.alignRight ? item.width - width - 10 : item.xPos
        width: item.alignRight ? item.width - item.xPos - 15 : item.computedWidth
        anchors.verticalCenter: parent.verticalCenter
        opacity: hovered ? 0.8 : 1
        background: Rectangle { implicitWidth: 100; implicitHeight: 36; radius: 10; color: button.pressed ? "#d6d6d6" : "#f6f6f6" }
        contentItem: Text {
            text: element ? element.buttonText + element.forceTranslate : ""
            color: "#00619E"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        Image {
            x: 3
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/newPrefix/icons/Help_new-01.svg"
            sourceSize: Qt.size(22, 22)
        }
        onClicked: {
            element.elementClicked()
            item.parent.forceActiveFocus()
        }
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; cursorShape: Qt.PointingHandCursor }
    }
}
