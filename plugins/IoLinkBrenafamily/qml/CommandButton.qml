import QtQuick 2.12
import QtQuick.Controls 2.12

// A command button of the assistant's navigation row, 150 x 30. A text longer than the button
// (as some translations are) is drawn smaller until it fits, never cut.
Button {
    id: control
    property real hoverOpacity: 1
    width: 150
    height: 30
    font.pixelSize: 14
    opacity: hovered ? hoverOpacity : 1
    background: Rectangle { radius: 4; color: control.pressed ? "#d6d6d6" : "#f6f6f6" }
    contentItem: Text {
        text: control.text
        font: control.font
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.palette.buttonText
    }
}
