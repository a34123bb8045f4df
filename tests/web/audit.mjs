// Lighthouse (pinned in package.json) on the system's Chromium, over the page as a phone loads it.
import lighthouse from 'lighthouse';

import { launchBrowser } from './browser.mjs';

export const CATEGORIES = ['accessibility', 'best-practices', 'seo', 'performance'];
export const METRICS = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift',
  'speed-index', 'interactive', 'max-potential-fid'];

// Scores by category, the performance metrics, and the audits that fell short.
export async function audit(url) {
  const browser = await launchBrowser();
  try {
    // The page puppeteer opened: a tab of Lighthouse's own would not be the one in front, whose
    // frames run.
    const [page] = await browser.pages();
    const { lhr } = await lighthouse(url, { output: 'json', logLevel: 'error', onlyCategories: CATEGORIES }, undefined, page);
    const scores = Object.fromEntries(CATEGORIES.map((c) => [c, lhr.categories[c].score]));
    const metrics = Object.fromEntries(METRICS.map((m) => [m, lhr.audits[m] && lhr.audits[m].displayValue]));
    const failing = Object.values(lhr.audits)
      .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'manual')
      .map((a) => `${a.id} (${a.score})`);
    return { scores, metrics, failing, warnings: lhr.runWarnings, error: lhr.runtimeError };
  } finally {
    await browser.close();
  }
}
