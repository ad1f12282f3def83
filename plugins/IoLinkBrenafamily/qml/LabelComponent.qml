import QtQuick 2.12

// A help mark (or its place) and a label.
Row {
    property var element
    width: parent ? parent.width : 370
    height: 40
    leftPadding: element && element.xPos !== 0 ? element.xPos - 10 : 10
    spacing: 10
    QuestionMarkComponent {
        anchors.verticalCenter: parent.verticalCenter
        visible: element && element.iconText !== ""
        tip: element ? element.iconText : ""
    }
    Item { width: 20; height: 20; visible: !element || element.iconText === "" }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: element ? element.labelText : ""
        color: "white"
        font.pointSize: 10
    }
}
