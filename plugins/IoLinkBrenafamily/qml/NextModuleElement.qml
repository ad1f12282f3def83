import QtQuick 2.12
import QtQuick.Controls 2.12

// A button that leads on (to the next module or out of the assistant).
Item {
    property var element
    property string buttonText: ""
    width: 370
    height: 40
    Button {
        id: button
        x: 75
        height: 30
        anchors.verticalCenter: parent.verticalCenter
        enabled: element ? element.enabled : false
        text: "          " + buttonText
        opacity: hovered ? 0.8 : 1
        background: Rectangle { radius: 4; color: button.pressed ? "#d6d6d6" : "#f6f6f6" }
        onClicked: element.elementClicked()
        Image {
            x: 10
            width: 30
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/newPrefix/icons/play_black.svg"
            sourceSize: Qt.size(30, 30)
        }
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; cursorShape: Qt.PointingHandCursor }
    }
}
