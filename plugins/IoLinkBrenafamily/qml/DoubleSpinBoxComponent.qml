import QtQuick 2.12

// The four signal-strength bars, lit by the model.
Item {
    property var element
    width: parent ? parent.width : 370
    height: 180
    Item {
        x: 26
        width: 300
        height: 180
        Repeater {
            model: [
                { x: 30, h: 20, c: element ? element.backgroundColor3 : "white" },
                { x: 80, h: 40, c: element ? element.backgroundColor1 : "white" },
                { x: 130, h: 80, c: element ? element.backgroundColor : "white" },
                { x: 180, h: 120, c: element ? element.backgroundColor2 : "white" }
            ]
            Rectangle {
                objectName: "lamp" + index
                x: modelData.x
                y: 130 - modelData.h
                width: 40
                height: modelData.h
                radius: 5
                color: modelData.c
                border.width: 1
                border.color: "black"
            }
        }
    }
}
