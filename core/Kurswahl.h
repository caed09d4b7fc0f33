#pragma once

#include <optional>
#include <string>
#include <string_view>

// The kind of the fifth exam: none picked yet, an oral exam, a presentation, or a special
// learning achievement ("Besondere Lernleistung") that replaces the exam.
enum class ArtPf5 { None, Muendlich, Praesentation, BLL };

// One course selection as the course-selection dialog edits it. An empty code means the list has no
// choice yet. A new choice has every code empty, no kind, every flag false except physik.
struct Kurswahl {
    std::string lk1; // first LK, written exam 1
    std::string lk2; // second LK (technical), written exam 2
    std::string pf3; // third exam subject, written
    std::string pf4; // fourth exam subject, oral
    std::string pf5; // fifth exam subject, of the kind artPf5
    ArtPf5 artPf5 = ArtPf5::None;
    bool religion = false;
    bool ethik = false;
    bool franzBelegt = false;
    bool franzFreiwillig = false;
    bool physik = true; // the science course is "Phy"; false means "Bio"

    bool operator==(const Kurswahl&) const = default;
};

// A code names a course when it is neither empty nor the empty-row mark "NB"; a choice read
// from a fresh sheet holds "NB", which no list of the dialog offers.
bool isChosen(std::string_view code);

// The exam form a fifth-exam row gets for the kind: "Mündlich", "Präsentation", "BLL", or
// "false" for none.
std::string examFormOf(ArtPf5 kind);
// The kind that an exam form stands for; none for any other text.
std::optional<ArtPf5> artPf5FromExamForm(std::string_view examForm);
