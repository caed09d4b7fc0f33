// The Zensio engine: core/ and file/ in WebAssembly, the same rules and German texts as the
// desktop program. Every value in and out is plain data; a Sheet lives in the engine's memory
// and must be freed with delete() once it is no longer needed.
//
// Rows run from 0 to 19 (0 and 1 the advanced courses, 0 to 4 the exam subjects), semesters q
// from 0 (Q1) to 3 (Q4), exam subjects from 1 to 5. An index outside throws a RangeError.

export type FrameColour = 'red' | 'yellow';
export type ResultFieldName = 'examBlock' | 'lkBlockTotal' | 'gkSum' | 'gkCount' | 'total' | 'grade' | 'verdict';
export type FifthExamKind = 'none' | 'muendlich' | 'praesentation' | 'bll';
export type ExamListName = 'pf3' | 'pf4' | 'pf5';
export type CourseBox = 'religion' | 'ethik' | 'franzBelegt' | 'franzFreiwillig' | 'physik';

export interface Cell {
    row: number;
    q: number;
}

export interface CellData {
    /** The points text as the list shows it: " ", "0" to "15", or "Attest". */
    points: string;
    /** -1 for no grade, 0 to 15, 16 for "Attest". */
    value: number;
    offered: number;
    /** The "Wertung?" tick; a cell counts as ticked when this is 1. */
    counted: number;
    mandatory: number;
}

export interface RowData {
    /** The subject code, "NB" for an empty row. */
    code: string;
    lkFlag: number;
    examForm: string;
    cells: CellData[];
}

export interface SheetData {
    rows: RowData[];
    /** The written exams of exam subjects 1 to 3. */
    writtenExams: string[];
    /** The oral exams of exam subjects 1 to 5. */
    oralExams: string[];
    fifthExamLabel: string;
    studentName: string;
    className: string;
    remarks: string;
    /** The admission note as the file records it; recording it stays with the desktop program. */
    admissionText: string;
    resultText: string;
    coursesUnlocked: number;
}

export interface Figures {
    weightedExam: number[];
    examBlock: number;
    /** 1st LK Q12, 1st LK Q34, 2nd LK Q12, 2nd LK Q34, Q12 sum, Q34 sum, LK block total. */
    lk: number[];
    gkSum: number;
    total: number;
    grade: number;
    /** As the form and the report show it, "2.10". */
    gradeText: string;
}

export interface MessageFocus {
    cells: Cell[];
    exams: number[];
    writtenEntries: number[];
    oralEntries: number[];
    fields: ResultFieldName[];
    /** The German sentence with the numbers that broke the rule. */
    explanation: string;
}

export interface RuleMessage {
    /** 0 to 18. */
    number: number;
    /** As the form's list shows it. */
    text: string;
    focus: MessageFocus;
}

export interface Evaluation {
    passed: boolean;
    /** "Das Abitur ist bestanden!" or "Das Abitur ist nicht bestanden!" */
    resultText: string;
    countedGk: number;
    /** Computed whatever the verdict, as the report does. */
    figures: Figures;
    /** The coloured result fields as the form shows them: total and grade empty unless passed. */
    shown: Record<ResultFieldName, string>;
    /** The result fields the form writes in red. */
    red: ResultFieldName[];
    /** In the order of the form's sorted list, duplicates kept. */
    messages: RuleMessage[];
    /** The frames that are not black; every other cell's frame is black. */
    frames: (Cell & { colour: FrameColour })[];
}

export interface CellControlState {
    listEnabled: boolean;
    listVisible: boolean;
    boxEnabled: boolean;
    boxVisible: boolean;
}

export interface GridControls {
    /** Rows 0 to 14, the rows the form has controls for. */
    rows: CellControlState[][];
    /** The row whose lists also offer "Attest", or -1. */
    attestRow: number;
}

export interface Forecast {
    hasOpenSemesters: boolean;
    defaultAssumedPoints: number;
}

export interface NamedCell extends Cell {
    /** "Sport Q3" */
    name: string;
}

export interface BestChoice {
    /** Whether the best choice can be asked for: the sheet has a course selection. */
    available: boolean;
    heading: string;
    possible: boolean;
    alreadyBest: boolean;
    better: boolean;
    gain: number;
    gkSumBefore: number;
    totalBefore: number;
    gradeBefore: string;
    gkSumAfter: number;
    totalAfter: number;
    gradeAfter: string;
    /** The dialog's lines under the heading. */
    summary: string[];
    /** "Bessere Wertung möglich: +7 Punkte" when better, otherwise empty. */
    hint: string;
    ticked: NamedCell[];
    unticked: NamedCell[];
}

export interface AppliedBestChoice {
    applied: boolean;
    /** The ticks before, to undo with setCounted. */
    undo: (Cell & { counted: number })[];
}

export interface ExamTargets {
    open: number[];
    passed: boolean;
    /** In tenths: 10 is 1.0, 40 is 4.0, 0 none. */
    grade: number;
    toNextGrade: number | null;
    uniform: { grade: number; points: number | null }[];
    oral: { exam: number; pass: number | null; nextGrade: number | null }[];
    passingPossible: boolean;
    blockingRule: string;
    /** "Was fehlt noch?" in sentences. */
    texts: {
        lead: string[];
        gradeHeader: string;
        pointsHeader: string;
        rows: { grade: string; points: string }[];
        notes: string[];
    };
}

export interface TargetTexts {
    lead: string[];
    gradeHeader: string;
    pointsHeader: string;
    rows: { grade: string; points: string }[];
    notes: string[];
}

export interface UniformPlan {
    openSemesters: number;
    openExams: number;
    /** For every grade in tenths (10 is 1.0), best first: the least points in every open cell that reach it. */
    uniform: { grade: number; points: number | null }[];
    /** The least points in every open cell that pass at all. */
    passWith: number | null;
    /** When no points pass: the first rule message that 15 points everywhere still raise. */
    blockingRule: string;
    /** The form's line under the verdict, "Noch offen: 16 Halbjahre und 5 Prüfungen – ..."; empty without open cells. */
    line: string;
    /** The plain summary's lines. */
    summary: string[];
    /** "Was fehlt noch?" while semesters are open. */
    texts: TargetTexts;
}

export interface Kurswahl {
    lk1: string;
    lk2: string;
    pf3: string;
    pf4: string;
    pf5: string;
    artPf5: FifthExamKind;
    religion: boolean;
    ethik: boolean;
    franzBelegt: boolean;
    franzFreiwillig: boolean;
    /** The science course is "Phy"; false means "Bio". */
    physik: boolean;
}

export interface OfferedCourses {
    lk1: string[];
    lk2: string[];
    pf3: string[];
    pf4: string[];
    pf5: string[];
}

export interface ChangedChoice {
    choice: Kurswahl;
    /** The lists' new offer, or null where it stays. */
    offered: OfferedCourses | null;
}

export interface FollowedLks {
    lk1: string;
    lk2: string;
}

export interface CourseChoiceControls {
    listedLk1: string;
    listedLk2: string;
    canChangeReligion: boolean;
    canChangeEthik: boolean;
    canChangeFranzFreiwillig: boolean;
}

export interface CompletionOutlook {
    completions: number;
    accepted: number;
    possible: boolean;
    /** The rule that refuses every completion, 0 while one is accepted. */
    refusingRule: number;
    refusal: string;
    /** "Noch 1.296 gültige Kombinationen" or "Keine gültige Kombination mehr: ..." */
    line: string;
}

export interface CourseGuidance {
    choice: CompletionOutlook;
    /** "1. LK", "Religion/Ethik", ... in the dialog's order. */
    stillToChoose: string[];
    stillToChooseLine: string;
    lists: Record<'lk1' | 'lk2' | ExamListName, { code: string; outlook: CompletionOutlook }[]>;
    buttons: {
        religion: CompletionOutlook | null;
        ethik: CompletionOutlook | null;
        franzBelegt: CompletionOutlook | null;
        franzFreiwillig: CompletionOutlook | null;
        physik: CompletionOutlook;
        biologie: CompletionOutlook;
        muendlich: CompletionOutlook;
        praesentation: CompletionOutlook;
        bll: CompletionOutlook;
    };
}

export interface CourseCheck {
    accepted: boolean;
    rule: number;
    /** The refusal as the "FEHLER" box shows it; empty when accepted. */
    message: string;
    /** Shown one by one in boxes captioned "ACHTUNG!!" before the choice is taken over. */
    notices: string[];
    mandatoryCount: number;
}

export interface AppliedCourseChoice extends CourseCheck {
    /** Rule messages raised right after the selection. */
    reminders: string[];
}

export interface MandatorySemesters {
    count: number;
    possible: boolean;
    rows: { code: string; cells: { mandatory: number; counted: number }[] }[];
}

export interface Outcome {
    ok: boolean;
    /** The desktop's message when refused, for example "Bitte erst Prüfungsfächer wählen." */
    message: string;
}

export interface SimplifiedEntry {
    columns: { code: string; entries: string[] }[];
    showPhysics: boolean;
    /** Which of Q2 to Q4 the additional course's column shows. */
    additionalFields: { q2: boolean; q3: boolean; q4: boolean };
}

export interface ReportRect {
    x: number;
    y: number;
    width: number;
    height: number;
}

export interface ReportPage {
    title: string;
    studentName: string;
    footerText: string;
    pageNumber: string;
    headerNameRight: number;
    lines: { text: string; baseX: number; baseY: number; expandTabs: boolean }[];
    ruleBaseYs: number[];
    logo: ReportRect;
    logoSource: ReportRect;
    figures: Figures;
}

export interface OpenedGradeFile {
    ok: boolean;
    /** The desktop's message for a file that cannot be opened, for example "Unerwartetes Dateiformat." */
    error: string;
    /** Zero bytes: a new student under the file's name. */
    emptyFile: boolean;
    /** The notices about replaced retired courses, to show in order. */
    notices: string[];
    sheet: Sheet | null;
}

export interface Sheet {
    /** The .zsn bytes, exactly as the desktop program saves the sheet. */
    store(): Uint8Array;
    copy(): Sheet;
    delete(): void;

    data(): SheetData;
    setPoints(row: number, q: number, text: string): void;
    setCounted(row: number, q: number, counted: number): void;
    setWrittenExam(exam: number, text: string): void;
    setOralExam(exam: number, text: string): void;
    setStudentName(text: string): void;
    setClassName(text: string): void;
    setRemarks(text: string): void;

    /** One tick of the form; the sheet keeps the verdict text as the form does. */
    evaluate(): Evaluation;
    messageFocus(number: number): MessageFocus;
    controls(): GridControls;

    forecast(): Forecast;
    /** assumedPoints: the forecast with every open semester at those points, or null. */
    bestChoice(assumedPoints: number | null): BestChoice;
    applyBestChoice(assumedPoints: number | null): AppliedBestChoice;
    examTargets(assumedPoints: number | null): ExamTargets;
    /** The same points in every open semester and open exam, for each grade. */
    uniformPlan(): UniformPlan;

    /** Migrates retired courses and reads the sheet into a choice; previous keeps what the sheet does not say. */
    readCourseChoice(previous: Kurswahl | null): { choice: Kurswahl; notices: string[] };
    /** Validates the choice and, when accepted, rebuilds the sheet from it. */
    applyCourseChoice(choice: Kurswahl): AppliedCourseChoice;
    setAllPoints(points: number): Outcome;
    simplifiedEntry(): Outcome & { entry: SimplifiedEntry };
    /** semesters: which of Q1 to Q4 are taken over. */
    applySimplifiedEntry(entry: SimplifiedEntry, semesters: boolean[]): Outcome;

    /** title: the document's title, empty for a file never saved; printDate from printDateText. */
    report(title: string, printDate: string): ReportPage;
}

export interface ZensioEngine {
    Sheet: {
        /** A new student. */
        new (): Sheet;
        /** A grade file's bytes, read as the desktop opens a file; more than 1 MiB is refused as there. */
        open(bytes: Uint8Array | ArrayBuffer): OpenedGradeFile;
    };

    newCourseChoice(): Kurswahl;
    offeredCourses(choice: Kurswahl): OfferedCourses;
    courseChoiceControls(choice: Kurswahl): CourseChoiceControls;
    /** On opening the dialog: exam subjects the lists do not offer are emptied. */
    withdrawUnofferedCourses(choice: Kurswahl): ChangedChoice;
    followedCourseLks(choice: Kurswahl): FollowedLks;
    /** After an LK was picked into the choice; lk is 1 or 2. */
    followCourseLk(choice: Kurswahl, followed: FollowedLks, lk: number): ChangedChoice & { followed: FollowedLks };
    /** After a subject was picked into an exam list. */
    pickExamSubject(choice: Kurswahl, list: ExamListName): ChangedChoice;
    setCourseBox(choice: Kurswahl, box: CourseBox, ticked: boolean): ChangedChoice;
    setFifthExamKind(choice: Kurswahl, kind: FifthExamKind): ChangedChoice;
    guideCourseChoice(choice: Kurswahl): CourseGuidance;
    checkCourseChoice(choice: Kurswahl): CourseCheck;
    countMandatorySemesters(choice: Kurswahl): MandatorySemesters;
    /** "14.12.26" */
    printDateText(day: number, month: number, year: number): string;
}
