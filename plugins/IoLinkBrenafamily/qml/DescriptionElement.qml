import QtQuick 2.12

// A paragraph in a white box.
Rectangle {
    property var element
    property string description: element ? element.description + element.forceTranslate : ""
    width: parent ? parent.width : 370
    height: label.paintedHeight + 30
    color: "white"
    Text {
        id: label
        anchors.fill: parent
        anchors.margins: 15
        text: description !== "" ? description : "Please fill in this label!"
        color: "#00619e"
        font.bold: true
        font.pixelSize: 14
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
