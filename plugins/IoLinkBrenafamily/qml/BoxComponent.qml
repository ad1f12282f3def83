import QtQuick 2.12
import QtQuick.Controls 2.12

// A label and a framed box that shows a value (the teach-in value).
Row {
    property var element
    width: parent ? parent.width : 370
    height: 40
    leftPadding: 10
    rightPadding: 35
    spacing: 10
    QuestionMarkComponent {
        anchors.verticalCenter: parent.verticalCenter
        visible: element && element.iconText !== ""
        tip: element ? element.iconText : ""
    }
    Text {
        width: parent.width - 240
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: element ? element.labelText + element.forceTranslate : ""
        color: "white"
        font.pointSize: 10
    }
    Button {
        objectName: "boxButton"
        width: 120
        height: 30
        flat: true
        anchors.verticalCenter: parent.verticalCenter
        opacity: enabled ? 1 : 0.3
        background: Rectangle { color: "transparent"; radius: 5; border.width: 1; border.color: element ? element.buttonColor : "white" }
        contentItem: Text {
            text: element ? element.buttonText : ""
            color: element ? element.buttonColor : "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
        }
        onClicked: parent.forceActiveFocus()
    }
}
