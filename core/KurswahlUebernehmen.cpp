#include "core/KurswahlUebernehmen.h"

#include "core/Evaluation.h"
#include "core/SubjectCatalogue.h"
#include "core/SubjectCodes.h"

#include <array>

namespace
{

using Rows = std::array<CFach, CNotenblatt::kRows>;

constexpr int kFirstCandidateRow = 8;
constexpr int kFirstOtherRow = CNotenblatt::kExamSubjects;

// Only a chosen field can name a row: an unchosen one must not match the empty rows.
bool names(const std::string& field, const std::string& code)
{
    return isChosen(field) && field == code;
}

void markExamRow(CFach& row, const char* examForm)
{
    row.setExamForm(examForm);
    row.setAllCounted(1);
}

// Gives the row at position p its exam role and moves it to its exam row. Returns false when
// the rest of the walk's steps must be skipped for this position.
bool placeExamSubject(const Kurswahl& wahl, Rows& rows, int p)
{
    CFach& row = rows[static_cast<std::size_t>(p)];
    const std::string& code = row.code();
    if (names(wahl.pf3, code)) {
        markExamRow(row, examform::kWritten);
        CFach::swap(row, rows[2]);
    } else if (names(wahl.pf4, code)) {
        markExamRow(row, examform::kOral);
        CFach::swap(row, rows[3]);
    } else if (names(wahl.pf5, code)) {
        if (wahl.artPf5 == ArtPf5::BLL && code == wahl.lk2) {
            // The special learning achievement in the second LK: a second row of that course.
            rows[4] = rows[1];
            rows[4].setLkFlag(0);
            rows[4].setExamForm(examform::kBLL);
            rows[4].setAllCounted(0);
            return false;
        }
        if (wahl.artPf5 == ArtPf5::BLL)
            row.setExamForm(examform::kBLL);
        else
            markExamRow(row, examFormOf(wahl.artPf5).c_str());
        CFach::swap(row, rows[4]);
    } else if (code == "Franz" && wahl.franzFreiwillig) {
        for (int q : {2, 3}) {
            row.cell(q).setMandatory(0);
            row.cell(q).setCounted(0);
        }
    }
    return true;
}

Rows buildRows(const Kurswahl& wahl)
{
    Rows rows{};
    if (isChosen(wahl.lk2))
        rows[1].set(wahl.lk2, 0, examform::kNone);
    const CandidateSlots candidates = candidateSlots(wahl);
    for (int i = 0; i < kCandidateCount; ++i) {
        const std::string& candidate = candidates[static_cast<std::size_t>(i)];
        if (candidate != code::kNB)
            rows[static_cast<std::size_t>(kFirstCandidateRow + i)].set(candidate, 0, examform::kNone);
    }

    // Rows move during the walk; each step looks at whatever row stands at p at that moment.
    for (int p = 0; p < CNotenblatt::kRows; ++p) {
        CFach* row = &rows[static_cast<std::size_t>(p)];
        if (names(wahl.lk1, row->code())) {
            row->setLkFlag(1);
            markExamRow(*row, examform::kWritten);
            CFach::swap(*row, rows[0]);
        }
        if (names(wahl.lk2, row->code())) {
            row->setLkFlag(1);
            markExamRow(*row, examform::kWritten);
        }
        if (!placeExamSubject(wahl, rows, p))
            continue;
        if (row->code() == code::kDLit) {
            row->cell(2).setMandatory(1);
            row->cell(3).setMandatory(1);
        }
    }

    // A "BLL" in the first LK: that row went to position 0 before the walk could match pf5.
    if (wahl.artPf5 == ArtPf5::BLL && names(wahl.lk1, wahl.pf5)) {
        rows[4].setCode(wahl.lk1);
        rows[4].setLkFlag(0);
        rows[4].setExamForm(examform::kBLL);
        rows[4].setAllCounted(0);
    }
    return rows;
}

void closeGaps(Rows& rows)
{
    for (int k = kFirstOtherRow; k < CNotenblatt::kRows; ++k) {
        if (rows[static_cast<std::size_t>(k)].code() != code::kNB)
            continue;
        int next = k + 1;
        while (next < CNotenblatt::kRows && rows[static_cast<std::size_t>(next)].code() == code::kNB)
            ++next;
        if (next == CNotenblatt::kRows)
            return;
        CFach::swap(rows[static_cast<std::size_t>(k)], rows[static_cast<std::size_t>(next)]);
    }
}

// The index of the n-th row (counting from 0) carrying the code, or -1.
int nthRowOf(const Rows& rows, const std::string& code, int n)
{
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        if (rows[static_cast<std::size_t>(r)].code() == code && n-- == 0)
            return r;
    }
    return -1;
}

void carryOver(const CFach& old, CFach& fresh)
{
    // A "BLL" row is taken like a GK here: the ticks a user can set on it must
    // survive a repeated selection. Its mandatory cells are never overwritten.
    const bool copyTicks = fresh.examForm() == examform::kNone || fresh.examForm() == examform::kBLL;
    for (int q = 0; q < CFach::kSemesters; ++q) {
        CHalbjahr& cell = fresh.cell(q);
        if (cell.offered() == 0)
            continue;
        cell.writePoints(old.cell(q).readPoints());
        if (copyTicks && cell.mandatory() == 0)
            cell.setCounted(old.cell(q).counted());
    }
}

void carryOverAll(const Rows& old, Rows& fresh)
{
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        const CFach& oldRow = old[static_cast<std::size_t>(r)];
        if (oldRow.code() == code::kNB)
            continue;
        const int occurrence = [&] {
            int n = 0;
            for (int before = 0; before < r; ++before)
                n += old[static_cast<std::size_t>(before)].code() == oldRow.code() ? 1 : 0;
            return n;
        }();
        const int target = nthRowOf(fresh, oldRow.code(), occurrence);
        if (target >= 0)
            carryOver(oldRow, fresh[static_cast<std::size_t>(target)]);
    }
}

} // namespace

void KurswahlUebernehmen(const Kurswahl& wahl, CNotenblatt& sheet)
{
    Rows rows = buildRows(wahl);
    closeGaps(rows);
    carryOverAll(sheet.rows, rows);
    for (std::size_t r = 0; r < rows.size(); ++r)
        CFach::swap(sheet.rows[r], rows[r]);
}

void updateFifthExamLabel(CNotenblatt& sheet)
{
    const std::string& form = sheet.row(4).examForm();
    if (form == examform::kBLL)
        sheet.fifthExamLabel = "(BLL)";
    else if (form == examform::kOral)
        sheet.fifthExamLabel = "(mdl)";
    else if (form == examform::kPresentation)
        sheet.fifthExamLabel = "(präsi)";
}

void addSelectionReminders(const CNotenblatt& sheet, RuleMessageList& messages)
{
    if (countCountedGk(sheet) >= kRequiredGkSemesters)
        return;
    messages.addRuleMessage(RuleMessage::PoWiMissing);
    messages.addRuleMessage(RuleMessage::TwoTlMissing);
}
