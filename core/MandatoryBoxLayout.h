#pragma once

#include "core/PflichtHalbjahre.h"

#include <string>
#include <vector>

// Where the course-selection dialog draws its boxes of forced semesters: one numbered box per
// forced semester, row by row with the subject's name in front, and the mark after the 24th box.
// Pure geometry in pixels; the dialog only paints what this describes.

// Sizes taken from the frame the boxes are drawn in.
struct BoxGeometry {
    int boxSide = 0;
    int boxTop = 0;     // from the frame's top to the top of the boxes
    int nameOffset = 0; // from the frame's top to the top of the subject names
    int leftMargin = 9;

    // From the frame's size in pixels; integer division as the drawing has always done.
    static BoxGeometry fromFrame(int width, int height);

    bool operator==(const BoxGeometry&) const = default;
};

// A text placed by the top-left corner of its line.
struct PlacedText {
    int x = 0;
    int y = 0;
    std::string text;

    bool operator==(const PlacedText&) const = default;
};

struct MandatoryBox {
    int x = 0;
    int y = 0;
    int side = 0;
    bool mandatory = false; // red; otherwise merely counted, white
    PlacedText number;

    bool operator==(const MandatoryBox&) const = default;
};

struct MandatoryBoxLayout {
    std::vector<PlacedText> names; // one per drawn subject row; "D.Lit" is written "Zus.K"
    std::vector<MandatoryBox> boxes;
    int drawnRows = 0;

    // The limit: a vertical line near the right edge of the 24th box position, labelled "max".
    int limitX = 0;
    int limitTop = 0;
    int limitBottom = 0;
    PlacedText limitText;
};

// Lays out the boxes of a count inside a frame whose top-left corner is (left, top). The first
// LK's row never gets boxes, nor does a row without a counted semester.
MandatoryBoxLayout layoutMandatoryBoxes(const PflichtHalbjahre& count, const std::string& lk1,
                                        const BoxGeometry& geometry, int left, int top);
