import QtQuick 2.12

// A link: "page: n" switches to page n of the assistant, anything else opens in the browser.
Row {
    id: row
    property var element
    // The assistant page; given by the loader.
    property var assistant
    width: parent ? parent.width : 370
    leftPadding: 10
    rightPadding: 10
    spacing: 10
    function open(url) {
        if (url.indexOf("page:") >= 0) {
            const page = parseInt(url.replace(" ", "").replace("page:", ""))
            if (assistant)
                assistant.switchPage(page)
        } else {
            Qt.openUrlExternally(url)
        }
    }
    Image {
        width: 30
        height: 30
        visible: source != ""
        source: element && element.icon ? element.icon : ""
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.RichText
        color: "white"
        font.pointSize: 10
        text: element ? "<a href=\"" + element.url + "\" style=\"color:white;text-decoration:none\">"
                        + element.text + "</a>" : ""
        onLinkActivated: row.open(link)
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; cursorShape: Qt.PointingHandCursor }
    }
}
