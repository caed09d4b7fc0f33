#!/usr/bin/env bash
# Lighthouse 12.2.3 (mobile settings) against the built web app, served on a free local port,
# with Debian's chromium. Prints the four category scores; the full report goes to
# build-wasm/lighthouse.html. Needs the npm registry for the first run of npx.
set -euo pipefail
cd "$(dirname "$0")/../.."
port=8093
node web/app/serve.mjs "$port" >/dev/null &
server=$!
trap 'kill "$server"' EXIT
sleep 1
mkdir -p build-wasm
CHROME_PATH=/usr/bin/chromium npx --yes lighthouse@12.2.3 "http://localhost:$port/" \
    --quiet --chrome-flags="--headless=new --no-sandbox" \
    --output=json --output=html --output-path=build-wasm/lighthouse
node -e '
const report = require("./build-wasm/lighthouse.report.json");
for (const [id, category] of Object.entries(report.categories))
    console.log(`${category.title}: ${Math.round(category.score * 100)}`);
const bytes = report.audits["total-byte-weight"].numericValue;
console.log(`Übertragen beim ersten Laden: ${(bytes / 1024).toFixed(0)} KB`);
'
