/*
 * Answers message boxes without showing them, so exec() returns at once: the front of the answer
 * queue comes first, then a default chosen by the buttons.
 */
#include "tests/ui/support/ScriptedMessageBoxService.h"

ScriptedMessageBoxService::ScriptedMessageBoxService()
{
    MessageBoxService::install(this);
}

ScriptedMessageBoxService::~ScriptedMessageBoxService()
{
    MessageBoxService::install(nullptr);
}

MessageAnswer ScriptedMessageBoxService::exec(QWidget* owner, const MessageBoxRequest& request)
{
    // Whether an answer was queued is noted before it is taken; OK stays for boxes that no branch
    // below covers.
    Box box{owner, request, MessageAnswer::Ok, !m_answers.empty()};
    if (box.scripted) {
        box.answer = m_answers.front();
        m_answers.pop_front();
    } else if (request.buttons == MessageButtons::YesNo) {
        box.answer = MessageAnswer::No;
    } else if (request.buttons == MessageButtons::YesNoCancel || request.buttons == MessageButtons::OverwriteCancel) {
        box.answer = MessageAnswer::Cancel;
    }
    m_boxes.append(box);
    return box.answer;
}

void ScriptedMessageBoxService::clear()
{
    m_boxes.clear();
    m_answers.clear();
}
