import QtQuick 2.12
import QtQuick.Controls 2.12

// A labelled on/off switch bound to the element's status.
Item {
    id: item
    property var element
    width: parent ? parent.width : 370
    height: 34
    QuestionMarkComponent {
        id: mark
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: element && element.iconText !== ""
        tip: element ? element.iconText : ""
    }
    Text {
        x: 44
        width: parent.width - x - 70
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: element ? element.switchText + element.forceTranslate : ""
        textFormat: Text.StyledText
        color: "white"
        font.pointSize: 10
        wrapMode: Text.WordWrap
    }
    Switch {
        id: control
        objectName: element ? element.objectName : ""
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        checked: element ? element.status : false
        opacity: hovered ? 0.8 : 1
        onToggled: {
            element.status = checked
            item.parent.forceActiveFocus()
        }
        indicator: Rectangle {
            implicitWidth: 46
            implicitHeight: 24
            x: control.leftPadding
            y: parent.height / 2 - height / 2
            radius: 13
            color: control.checked ? "#17a81a" : "white"
            border.color: control.checked ? "#17a81a" : "#cccccc"
            Rectangle {
                x: control.checked ? parent.width - width : 0
                width: 26
                height: 24
                radius: 12
                color: control.down ? "#cccccc" : "white"
                border.color: control.checked ? (control.down ? "#17a81a" : "#21be2b") : "#999999"
            }
        }
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; cursorShape: Qt.PointingHandCursor }
    }
}
