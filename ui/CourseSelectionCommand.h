#pragma once

#include "services/ServiceMessage.h"

#include <functional>
#include <memory>
#include <optional>

class CZensioView;
class Pruefungsfachwaehlen;

// The grade form's command "Prüfungsfächer wählen": after the version check it reads the form
// into the sheet, migrates retired courses, opens the course-selection dialog on the sheet's
// choice and, on OK, rebuilds the sheet from the choice and starts the evaluation. It owns the
// dialog object, which keeps its choice between openings until the form is reset.
class CourseSelectionCommand
{
public:
    // Answers whether the program is outdated, with the message to show; none when current.
    using VersionQuery = std::function<std::optional<ServiceMessage>()>;

    explicit CourseSelectionCommand(CZensioView& view);
    ~CourseSelectionCommand();
    CourseSelectionCommand(const CourseSelectionCommand&) = delete;
    CourseSelectionCommand& operator=(const CourseSelectionCommand&) = delete;

    void run();

    Pruefungsfachwaehlen& dialog() const { return *m_dialog; }
    // A new dialog object: the previous choice and count are forgotten.
    void renewDialog();

    // For tests; an empty query asks the maker's server again.
    static void setVersionQuery(VersionQuery query);

private:
    void takeOverChoice();

    CZensioView& m_view;
    std::unique_ptr<Pruefungsfachwaehlen> m_dialog;
};
