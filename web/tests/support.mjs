// What the web tests share: the engine from web/dist, the example files, and the native program
// of the default build to compare with.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import path from 'node:path';

export const sourceDir = process.env.ZENSIO_SOURCE ?? path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const dist = process.env.ZENSIO_DIST ?? path.join(sourceDir, 'web/dist');
export const nativeProgram = process.env.ZENSIO_NATIVE ?? path.join(sourceDir, 'build/app/zensio');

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

// The lines of `zensio --evaluate --json [options] FILE...`, one object per file.
export function nativeEvaluation(files, options = []) {
    if (!existsSync(nativeProgram))
        throw new Error(`the native program ${nativeProgram} is missing: build it first (make build)`);
    const run = spawnSync(nativeProgram, ['--evaluate', '--json', ...options, ...files], {
        encoding: 'utf8',
        env: { ...process.env, LANG: 'C.UTF-8', QT_QPA_PLATFORM: 'offscreen' },
    });
    if (run.status !== 0 && run.status !== 1)
        throw new Error(`zensio --evaluate failed (${run.status}): ${run.stderr}`);
    return run.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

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
