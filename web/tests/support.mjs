// What the web tests share: the engine from web/dist, the example files, and the native program
// of the default build to compare with.
import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import path from 'node:path';

export const sourceDir = process.env.ZENSIO_SOURCE ?? path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const dist = process.env.ZENSIO_DIST ?? path.join(sourceDir, 'web/dist');
export { nativeEvaluation, nativeProgram } from './native.mjs';

const { loadZensio } = await import(pathToFileURL(path.join(dist, 'zensio.mjs')).href);
export const zensio = await loadZensio();

export function filesIn(folder) {
    const full = path.join(sourceDir, folder);
    return readdirSync(full)
        .filter((name) => name.endsWith('.zsn'))
        .sort()
        .map((name) => path.join(full, name));
}

export const readBytes = (file) => readFileSync(file);

// The engine's evaluation in the form of one --evaluate --json line, as far as it holds figures.
export function engineFigures(opened) {
    if (!opened.ok)
        return { ok: false, error: opened.error };
    const sheet = opened.sheet;
    const evaluation = sheet.evaluate();
    const f = evaluation.figures;
    return {
        ok: true,
        notices: opened.notices,
        weightedExam: f.weightedExam,
        examBlock: f.examBlock,
        lk: f.lk,
        gkCount: evaluation.countedGk,
        gkSum: f.gkSum,
        total: f.total,
        grade: f.gradeText,
        passed: evaluation.passed,
        resultText: evaluation.resultText,
        messages: evaluation.messages.map((m) => m.text),
    };
}

export function nativeFigures(line) {
    const { file, targets, best, ...figures } = line;
    return figures;
}
