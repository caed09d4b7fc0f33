#pragma once

#include "core/Notenblatt.h"

#include <QObject>
#include <QUndoStack>

class CZensioView;

// Undo and redo of every change of the form's sheet, kept as snapshots of the whole sheet: a step
// is whatever differs from the last snapshot when the form reports an edit or a tick. The verdict
// is the evaluation's, not the user's, and takes no part. A new or loaded sheet starts afresh.
class SheetHistory : public QObject
{
    Q_OBJECT
public:
    explicit SheetHistory(CZensioView& view, QObject* parent = nullptr);

    const QUndoStack& stack() const { return m_stack; }

    // Takes the form's entries; a sheet that differs from the last snapshot becomes one step.
    void record();
    // The sheet as it stands is where undo stops; nothing is left to undo or redo.
    void restart();
    void undo();
    void redo();

signals:
    void canUndoChanged(bool can);
    void canRedoChanged(bool can);

private:
    class Step;
    // The form's sheet without what the evaluation writes into it.
    CNotenblatt entries() const;
    void show(const CNotenblatt& sheet);

    CZensioView& m_view;
    QUndoStack m_stack;
    CNotenblatt m_current;
    // The form reports the restored sheet as an edit; it is no new step.
    bool m_restoring = false;
};
