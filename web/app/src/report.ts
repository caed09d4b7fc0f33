// The report as the desktop prints it, from the engine's page: header and footer bands, the body
// lines at their base coordinates, the rules and the logo, drawn as one SVG on one A4 page. The
// browser's print (and its "Als PDF speichern") then gives the page.
import type { ReportPage } from '../../zensio-engine.mjs';

const svgNamespace = 'http://www.w3.org/2000/svg';
// The base coordinates fill a drawable page of about 3300 units; this is that page on A4.
const pageWidth = 2400;
const pageHeight = 3450;
const fontSize = 54;
const font = `${fontSize}px "Liberation Sans", Arial, sans-serif`;
const ruleGap = 10;
const tabCharacters = 8;
// The desktop's PDF page (A4 at 600 dpi) has the page factor 2.05, which scales the logo's source
// region too before it is clipped to the 150 × 80 picture; so its report shows the whole logo.
const desktopPdfPageFactor = 2.05;
const logoPicture = { width: 150, height: 80 };
const titleGapCharacters = 2;

let measureContext: CanvasRenderingContext2D | null = null;

function textWidth(text: string): number {
    measureContext ??= document.createElement('canvas').getContext('2d');
    if (!measureContext)
        return text.length * fontSize * 0.5;
    measureContext.font = font;
    return measureContext.measureText(text).width;
}

function averageCharWidth(): number {
    return textWidth('abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ') / 52;
}

function svg<K extends keyof SVGElementTagNameMap>(tag: K, attributes: Record<string, string | number>): SVGElementTagNameMap[K] {
    const element = document.createElementNS(svgNamespace, tag);
    for (const [name, value] of Object.entries(attributes))
        element.setAttribute(name, String(value));
    return element;
}

function text(x: number, top: number, content: string): SVGTextElement {
    const element = svg('text', { x, y: top, 'dominant-baseline': 'text-before-edge' });
    element.textContent = content;
    return element;
}

// The picture's region that the desktop's PDF stretches onto the logo rectangle.
function logoRegion(source: ReportPage['logoSource']): { x: number; y: number; width: number; height: number } {
    const scaled = (base: number) => Math.trunc(Math.fround(base * Math.fround(desktopPdfPageFactor)));
    const x = Math.min(scaled(source.x), logoPicture.width);
    const y = Math.min(scaled(source.y), logoPicture.height);
    return {
        x,
        y,
        width: Math.min(x + scaled(source.width), logoPicture.width) - x,
        height: Math.min(y + scaled(source.height), logoPicture.height) - y,
    };
}

function rule(y: number): SVGLineElement {
    return svg('line', { x1: 0, y1: y, x2: pageWidth, y2: y, stroke: 'black', 'stroke-width': 3 });
}

export function drawReport(page: ReportPage, logoUrl: string): SVGSVGElement {
    const root = svg('svg', { viewBox: `0 0 ${pageWidth} ${pageHeight}`, role: 'img', 'aria-label': `Bericht ${page.studentName}`, 'font-family': '"Liberation Sans", Arial, sans-serif', 'font-size': fontSize });
    const lineHeight = Math.round(fontSize * 1.15);
    const titleRight = page.title ? textWidth(page.title) + titleGapCharacters * averageCharWidth() : 0;
    root.append(text(0, 0, page.title), text(Math.max(page.headerNameRight - textWidth(page.studentName), titleRight), 0, page.studentName), rule(lineHeight + ruleGap));

    const footerTop = pageHeight - lineHeight;
    const pageNumber = text(pageWidth - textWidth(page.pageNumber), footerTop, page.pageNumber);
    root.append(text(0, footerTop, page.footerText), pageNumber, rule(footerTop - ruleGap));

    const tabWidth = Math.max(1, tabCharacters * averageCharWidth());
    for (const line of page.lines) {
        if (!line.expandTabs) {
            if (line.text)
                root.append(text(line.baseX, line.baseY, line.text));
            continue;
        }
        let x = 0;
        line.text.split('\t').forEach((piece, i) => {
            if (i > 0)
                x = (Math.floor(x / tabWidth) + 1) * tabWidth;
            if (piece)
                root.append(text(x, line.baseY, piece));
            x += textWidth(piece);
        });
    }
    for (const base of page.ruleBaseYs)
        root.append(rule(base));

    const { logo } = page;
    const region = logoRegion(page.logoSource);
    const logoFrame = svg('svg', { x: logo.x, y: logo.y, width: logo.width, height: logo.height, viewBox: `${region.x} ${region.y} ${region.width} ${region.height}`, preserveAspectRatio: 'none' });
    logoFrame.append(svg('image', { href: logoUrl, x: 0, y: 0, width: logoPicture.width, height: logoPicture.height }));
    root.append(logoFrame);
    return root;
}
