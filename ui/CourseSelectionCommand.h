#pragma once

#include "services/ServiceMessage.h"

#include <functional>
#include <memory>
#include <optional>

class CZensioView;
class Pruefungsfachwaehlen;

// The grade form's command "Prüfungsfächer wählen": unless the version check has answered that the
// program is outdated, it reads the form into the sheet, migrates retired courses, opens the
// course-selection dialog on the sheet's choice and, on OK, rebuilds the sheet from the choice,
// starts the evaluation and puts the keyboard on the first points list. It owns the dialog object,
// which keeps its choice between openings until the form is reset.
class CourseSelectionCommand
{
public:
    // Answers whether the program is outdated, with the message to show; none when current or
    // while the check has not answered. It must answer at once.
    using VersionQuery = std::function<std::optional<ServiceMessage>()>;

    explicit CourseSelectionCommand(CZensioView& view);
    ~CourseSelectionCommand();
    CourseSelectionCommand(const CourseSelectionCommand&) = delete;
    CourseSelectionCommand& operator=(const CourseSelectionCommand&) = delete;

    void run();

    Pruefungsfachwaehlen& dialog() const { return *m_dialog; }
    // A new dialog object: the previous choice and count are forgotten.
    void renewDialog();

    // Set by the program's start with its background check; without a query nothing is asked.
    static void setVersionQuery(VersionQuery query);

private:
    void takeOverChoice();
    void focusFirstPointsList();

    CZensioView& m_view;
    std::unique_ptr<Pruefungsfachwaehlen> m_dialog;
};
