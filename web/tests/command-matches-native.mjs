// `node web/dist/zensio.mjs` against the native `zensio`: for every grade file of the tree (the
// examples, the fixtures, the damaged files), for folders, a missing file and wrong calls, both
// must print the same bytes on stdout and stderr and end with the same status.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { cpus } from 'node:os';
import { existsSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const sourceDir = process.env.ZENSIO_SOURCE ?? path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const dist = process.env.ZENSIO_DIST ?? path.join(sourceDir, 'web/dist');
const nativeProgram = process.env.ZENSIO_NATIVE ?? path.join(sourceDir, 'build/app/zensio');
const nodeCommand = path.join(dist, 'zensio.mjs');

// The grade files below the source folder, outside the build folders, as relative paths.
function gradeFilesBelow(folder) {
    const found = [];
    for (const entry of readdirSync(path.join(sourceDir, folder), { withFileTypes: true })) {
        const relative = path.join(folder, entry.name);
        if (entry.isDirectory() && !(folder === '.' && (entry.name.startsWith('build') || entry.name.startsWith('.'))))
            found.push(...gradeFilesBelow(relative));
        else if (entry.isFile() && entry.name.endsWith('.zsn'))
            found.push(relative);
    }
    return found.sort();
}

const files = gradeFilesBelow('.');
const folders = ['examples', 'tests/file/errors/', 'tests/cli/sheets', 'web'];
const missing = 'tests/file/errors/fehlt.zsn';
const everything = [...files, ...folders, missing, path.join(sourceDir, 'examples/bestanden.zsn')];

const optionSets = [
    ['--evaluate'],
    ['--evaluate', '--json'],
    ['--evaluate', '--json', '--best', '--targets'],
    ['--evaluate', '--json', '--best', '--assume', '10'],
    ['--evaluate', '--targets', '--best'],
    ['--evaluate', '--csv'],
];
const calls = [
    ...optionSets.map((options) => [...options, ...everything]),
    ...files.map((file) => ['--evaluate', '--json', '--best', '--targets', file]),
    ['--evaluate', '--json', missing],
    ['--evaluate', '--csv', 'web'],
    ['--evaluate', '--assume', '99', 'x.zsn'],
    ['--evaluate', '--json', '--best', '--assume', '16', 'examples'],
    ['--evaluate', '--csv', '--json', 'examples'],
    ['--evaluate'],
    ['--json', 'examples/bestanden.zsn'],
    ['--evaluate', '--frobnicate', 'examples'],
    ['--evaluate', '--', '--json'],
    ['--help'],
    ['--version'],
];

function run(program, args) {
    return new Promise((resolve, reject) => {
        const child = spawn(program, args, {
            cwd: sourceDir,
            env: { ...process.env, LANG: 'C.UTF-8', QT_QPA_PLATFORM: 'offscreen' },
        });
        const stdout = [];
        const stderr = [];
        child.stdout.on('data', (chunk) => stdout.push(chunk));
        child.stderr.on('data', (chunk) => stderr.push(chunk));
        child.on('error', reject);
        child.on('close', (status) =>
            resolve({ status, stdout: Buffer.concat(stdout).toString('latin1'), stderr: Buffer.concat(stderr).toString('latin1') }));
    });
}

// Each call starts two programs; running a few calls side by side keeps every core busy.
async function forEachCall(check) {
    let next = 0;
    const worker = async () => {
        while (next < calls.length)
            await check(calls[next++]);
    };
    await Promise.all(Array.from({ length: Math.max(2, cpus().length) }, worker));
}

test('the Node command prints what the native program prints', async () => {
    assert.ok(existsSync(nativeProgram), `the native program ${nativeProgram} is missing: build it first (make build)`);
    assert.ok(files.some((file) => file.startsWith('examples/')) && files.some((file) => file.startsWith('tests/file/errors/')));
    await forEachCall(async (args) => {
        const [native, node] = await Promise.all([run(nativeProgram, args), run(process.execPath, [nodeCommand, ...args])]);
        assert.deepEqual(node, native, `zensio ${args.join(' ')}`);
    });
});
