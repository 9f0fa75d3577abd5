// Answers the CompileResult window that an import shows modally: once it is
// on the screen, keeps its caption and the texts of its label and output box
// and presses its OK button (after VELKAST_SCENE_SECONDS, when that is set,
// for a look at it under a real display, where a user may press it first).
#ifndef COMPILERESULTANSWER_H
#define COMPILERESULTANSWER_H

#include "TimerAct.h"

#include <string>

class CompileResultAnswer
{
public:
    CompileResultAnswer();

    bool Answered() const { return !m_caption.empty(); }
    const std::string& Caption() const { return m_caption; }
    const std::string& Output() const { return m_output; }
    // The text of the window's label.
    const std::string& Message() const { return m_message; }
    // The face name of the output box's font.
    const std::string& OutputFace() const { return m_outputFace; }

private:
    bool Answer();

    std::string m_caption;
    std::string m_output;
    std::string m_message;
    std::string m_outputFace;
    DWORD m_dwShownAt;
    velkast::testing::TimerAct m_act;
};

#endif
