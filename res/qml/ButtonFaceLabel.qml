import QtQuick 2.12

// The word on a rectangular button's face, in a picture button: it keeps a margin to the
// rounded ends, and sinks a pixel with the face while pressed.
ArtworkLabel {
    readonly property Item picture: parent.picture

    x: picture.x + 9
    y: picture.y + 3 + (parent.pressed ? 1 : 0)
    width: picture.width - 18
    height: picture.height - 11
    pixelSize: Math.round(height * 0.36)
}
