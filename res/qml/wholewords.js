.pragma library

// Where a popup's text wraps, a line never ends inside a command-line option or a path:
// a word joiner (U+2060) on both sides of each "-", "/" and "\" holds such a word together,
// and a no-break space stands for a space inside a path. A word longer than a whole line
// still wraps where it must.

// A joiner at either end would also glue the word to the space before or after it.
function unbroken(word) {
    return word.replace(/[-\/\\]/g, function(separator) {
        return "\u2060" + separator + "\u2060"
    }).replace(/ /g, "\u00a0").replace(/^\u2060|\u2060$/g, "")
}

// The text as shown: every option ("--name", "-x") and each of the given paths kept whole.
function keptWhole(text, paths) {
    var shown = text
    for (var i = 0; i < paths.length; ++i) {
        if (paths[i] !== "")
            shown = shown.split(paths[i]).join(unbroken(paths[i]))
    }
    return shown.replace(/(^|\s)(--?[^\s-]\S*)/g, function(match, space, option) {
        return space + unbroken(option)
    })
}
