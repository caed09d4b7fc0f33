/*
 * Records the form's sheet as before and after snapshots on a QUndoStack. record() compares the
 * form with m_current and pushes a step when they differ; undo and redo go through show(), which
 * puts a snapshot back into the form and makes it the new m_current. m_restoring keeps the edits
 * reported during that from being recorded.
 */
#include "ui/SheetHistory.h"

#include "ui/ZensioView.h"

#include <QUndoCommand>

#include <utility>

class SheetHistory::Step : public QUndoCommand
{
public:
    Step(SheetHistory& history, CNotenblatt before, CNotenblatt after)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after))
    {
    }

    void undo() override { m_history.show(m_before); }
    void redo() override
    {
        // The first redo is the push of a change the form already shows.
        if (m_pushed)
            m_history.show(m_after);
        m_pushed = true;
    }

private:
    SheetHistory& m_history;
    CNotenblatt m_before;
    CNotenblatt m_after;
    bool m_pushed = false;
};

SheetHistory::SheetHistory(CZensioView& view, QObject* parent) : QObject(parent), m_view(view)
{
    connect(&m_stack, &QUndoStack::canUndoChanged, this, &SheetHistory::canUndoChanged);
    connect(&m_stack, &QUndoStack::canRedoChanged, this, &SheetHistory::canRedoChanged);
    restart();
}

CNotenblatt SheetHistory::entries() const
{
    m_view.takeEntries();
    CNotenblatt sheet = m_view.sheet();
    // The verdict is cleared so that a new evaluation alone does not make two snapshots differ.
    sheet.resultText.clear();
    return sheet;
}

void SheetHistory::record()
{
    if (m_restoring)
        return;
    CNotenblatt now = entries();
    if (now == m_current)
        return;
    CNotenblatt before = std::exchange(m_current, now);
    // push() calls redo() at once and takes ownership of the step; it also drops the steps that
    // could still be redone.
    m_stack.push(new Step(*this, std::move(before), std::move(now)));
}

void SheetHistory::restart()
{
    m_stack.clear();
    m_current = entries();
}

void SheetHistory::undo()
{
    // A change the form has not reported yet is the step to undo first.
    record();
    m_stack.undo();
}

void SheetHistory::redo()
{
    // An unrecorded change becomes a step here and discards the redo steps, so redo then has
    // nothing to do.
    record();
    m_stack.redo();
}

void SheetHistory::show(const CNotenblatt& sheet)
{
    // Set before the form is touched, so that the next record() compares with the restored sheet.
    m_current = sheet;
    m_restoring = true;
    m_view.restoreSheet(sheet);
    m_restoring = false;
}
