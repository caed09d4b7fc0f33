// The native program of the default build, which the engine's and the web app's tests compare
// with. It loads no engine, so the browser tests can use it too.
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const sourceDir = process.env.ZENSIO_SOURCE ?? path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const nativeProgram = process.env.ZENSIO_NATIVE ?? path.join(sourceDir, 'build/app/zensio');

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
