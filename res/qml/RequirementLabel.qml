import QtQuick 2.12

// A line of the requirements panel, beside one of its bullets: the panel is a picture,
// and its lines begin at the bullets in every language.
ArtworkLabel {
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    x: 982
    width: 248
    height: 22
    pixelSize: 15
    bold: false
    color: "#dde3ea"
    horizontalAlignment: Text.AlignLeft
}
