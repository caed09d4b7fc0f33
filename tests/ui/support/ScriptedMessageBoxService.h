#pragma once

#include "uikit/MessageBoxService.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <deque>

// The message-box service of the tests: records every box (owner, caption, text, icon,
// buttons) and answers it with the next scripted answer. Without one, an OK box is answered
// OK, a question No and a box with Cancel Cancel, and the box counts as unexpected.
// Installs itself while it lives.
class ScriptedMessageBoxService : public MessageBoxService
{
public:
    struct Box {
        QPointer<QWidget> owner;
        MessageBoxRequest request;
        MessageAnswer answer;
        bool scripted;
    };

    ScriptedMessageBoxService();
    ~ScriptedMessageBoxService() override;

    void answerNext(MessageAnswer answer) { m_answers.push_back(answer); }
    MessageAnswer exec(QWidget* owner, const MessageBoxRequest& request) override;

    const QList<Box>& boxes() const { return m_boxes; }
    int count() const { return static_cast<int>(m_boxes.size()); }
    const Box& last() const { return m_boxes.last(); }
    int unusedAnswers() const { return static_cast<int>(m_answers.size()); }
    void clear();

private:
    QList<Box> m_boxes;
    std::deque<MessageAnswer> m_answers;
};
