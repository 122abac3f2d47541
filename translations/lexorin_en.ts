<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>GrammarLevel</name>
    <message numerus="yes">
        <location filename="../report/GrammarLevel.cpp" line="+44"/>
        <source>%1: %n of %2 right, not reached</source>
        <comment>level name, questions</comment>
        <translation>
            <numerusform>%1: %n of %2 right, not reached</numerusform>
            <numerusform>%1: %n of %2 right, not reached</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n of %2 right, only just reached</source>
        <comment>level name, questions</comment>
        <translation>
            <numerusform>%1: %n of %2 right, only just reached</numerusform>
            <numerusform>%1: %n of %2 right, only just reached</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n of %2 right, reached</source>
        <comment>level name, questions</comment>
        <translation>
            <numerusform>%1: %n of %2 right, reached</numerusform>
            <numerusform>%1: %n of %2 right, reached</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+115"/>
        <source>To show A1, at least %1 of the %2 questions of the %3 need to be right; you got %n.</source>
        <comment>right answers needed, questions, level name</comment>
        <translation>
            <numerusform>To show A1, at least %1 of the %2 questions of the %3 need to be right; you got %n.</numerusform>
            <numerusform>To show A1, at least %1 of the %2 questions of the %3 need to be right; you got %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>This is an indicative level of grammar only, from the %n questions you answered. It is not a certificate, and it says nothing about speaking, listening, reading or writing. Taking the same questions again shows what you remember rather than progress.</source>
        <translation>
            <numerusform>This is an indicative level of grammar only, from the %n questions you answered. It is not a certificate, and it says nothing about speaking, listening, reading or writing. Taking the same questions again shows what you remember rather than progress.</numerusform>
            <numerusform>This is an indicative level of grammar only, from the %n questions you answered. It is not a certificate, and it says nothing about speaking, listening, reading or writing. Taking the same questions again shows what you remember rather than progress.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message numerus="yes">
        <location filename="../forms/PracticeWindow.cpp" line="+300"/>
        <source>Practised: %1.</source>
        <extracomment>After a round: the grammar points now practised, by name.</extracomment>
        <translation>
            <numerusform>Practised: %1.</numerusform>
            <numerusform>Practised: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Needs more work: %1.</source>
        <extracomment>After a round: the grammar points that need more work, by name.</extracomment>
        <translation>
            <numerusform>Needs more work: %1.</numerusform>
            <numerusform>Needs more work: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>No new questions are left on: %1.</source>
        <extracomment>After a round: the grammar points whose new questions have all been asked.</extracomment>
        <translation>
            <numerusform>No new questions are left on: %1.</numerusform>
            <numerusform>No new questions are left on: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Still wrong: %1.</source>
        <extracomment>After a round of practice: the questions still answered wrong, as &quot;Question 5 of 30&quot;.</extracomment>
        <translation>
            <numerusform>Still wrong: %1.</numerusform>
            <numerusform>Still wrong: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message numerus="yes">
        <location filename="../report/Review.cpp" line="+127"/>
        <source>You missed all %1 right answers.</source>
        <translation>
            <numerusform>You missed all %1 right answers.</numerusform>
            <numerusform>You missed all %1 right answers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>You missed %1 of the %2 right answers.</source>
        <extracomment>%1 and %2 are numbers in words: &quot;You missed one of the three right answers.&quot;</extracomment>
        <translation>
            <numerusform>You missed %1 of the %2 right answers.</numerusform>
            <numerusform>You missed %1 of the %2 right answers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>You ticked %1 wrong answers.</source>
        <translation>
            <numerusform>You ticked %1 wrong answers.</numerusform>
            <numerusform>You ticked %1 wrong answers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>You ticked %1 wrong answers instead of the right one.</source>
        <translation>
            <numerusform>You ticked %1 wrong answers instead of the right one.</numerusform>
            <numerusform>You ticked %1 wrong answers instead of the right one.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>You ticked %1 wrong answers and missed both right answers.</source>
        <translation>
            <numerusform>You ticked %1 wrong answers and missed both right answers.</numerusform>
            <numerusform>You ticked %1 wrong answers and missed both right answers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>You ticked a wrong answer and missed all %1 right answers.</source>
        <translation>
            <numerusform>You ticked a wrong answer and missed all %1 right answers.</numerusform>
            <numerusform>You ticked a wrong answer and missed all %1 right answers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>You ticked %1 wrong answers and missed all %2 right answers.</source>
        <extracomment>%1 wrong answers ticked, all %2 right answers missed; the plural form follows %1.</extracomment>
        <translation>
            <numerusform>You ticked %1 wrong answers and missed all %2 right answers.</numerusform>
            <numerusform>You ticked %1 wrong answers and missed all %2 right answers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>You ticked a wrong answer and missed %1 of the %2 right answers.</source>
        <translation>
            <numerusform>You ticked a wrong answer and missed %1 of the %2 right answers.</numerusform>
            <numerusform>You ticked a wrong answer and missed %1 of the %2 right answers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>You ticked %1 wrong answers and missed %2 of the %3 right answers.</source>
        <extracomment>The plural form follows %1, the wrong answers ticked.</extracomment>
        <translation>
            <numerusform>You ticked %1 wrong answers and missed %2 of the %3 right answers.</numerusform>
            <numerusform>You ticked %1 wrong answers and missed %2 of the %3 right answers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>%1: %2 of %3 right; %n to review</source>
        <extracomment>The review&apos;s heading: the level, its right answers of its questions, %n mistakes.</extracomment>
        <translation>
            <numerusform>%1: %2 of %3 right; %n to review</numerusform>
            <numerusform>%1: %2 of %3 right; %n to review</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <location filename="../forms/TestNarration.cpp" line="+91"/>
        <source>End of the %1. You answered %n of %2 questions. Result shows your score.</source>
        <extracomment>Said when the learner steps past a level&apos;s last question; &quot;Result&quot; is the button that reads &quot;Rezult&quot;.</extracomment>
        <translation>
            <numerusform>End of the %1. You answered %n of %2 questions. Result shows your score.</numerusform>
            <numerusform>End of the %1. You answered %n of %2 questions. Result shows your score.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message numerus="yes">
        <location filename="../forms/Unit2.cpp" line="+203"/>
        <source>Sent %n pages to %1.</source>
        <extracomment>The status line after Print: the pages sent and the printer&apos;s name.</extracomment>
        <translation>
            <numerusform>Sent %n page to %1.</numerusform>
            <numerusform>Sent %n pages to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+32"/>
        <source>Saved %n lines as %1.</source>
        <extracomment>The status line after Save: the lines the file holds and its name.</extracomment>
        <translation>
            <numerusform>Saved %n line as %1.</numerusform>
            <numerusform>Saved %n lines as %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Saved %n lines as %1, in the folder %2.</source>
        <extracomment>Said to a screen reader after Save: the lines the file holds, its name and the name of the folder it is in.</extracomment>
        <translation>
            <numerusform>Saved %n line as %1, in the folder %2.</numerusform>
            <numerusform>Saved %n lines as %1, in the folder %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeakPointsPanel</name>
    <message numerus="yes">
        <location filename="../forms/WeakPointsPanel.cpp" line="+69"/>
        <source>%n weak points; the most missed: %1.</source>
        <extracomment>Heard as the review opens: how many grammar points the mistakes are on, and the one with the most mistakes, by name.</extracomment>
        <translation>
            <numerusform>%n weak point; the most missed: %1.</numerusform>
            <numerusform>%n weak points; the most missed: %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
