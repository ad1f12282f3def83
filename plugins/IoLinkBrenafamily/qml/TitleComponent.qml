import QtQuick 2.12

// A page heading with its optional image.
Item {
    property var element
    width: parent ? parent.width : 370
    height: 45
    Row {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 20
        Image {
            width: 45
            height: 45
            visible: source != ""
            source: element && element.icon ? element.icon : ""
        }
        Text {
            objectName: "title"
            width: parent.width - 10
            anchors.verticalCenter: parent.verticalCenter
            text: element ? element.title + element.forceTranslate : ""
            color: "white"
            font.pixelSize: 20
            wrapMode: Text.WordWrap
        }
    }
}
