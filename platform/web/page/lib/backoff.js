// How long to wait before trying again after `failures` failures in a row:
// a second, doubling up to half a minute.
export const FIRST_RETRY_MS = 1000, LONGEST_RETRY_MS = 30000;

export function retryDelay(failures) {
  return Math.min(LONGEST_RETRY_MS, FIRST_RETRY_MS * Math.pow(2, Math.max(0, failures - 1)));
}
