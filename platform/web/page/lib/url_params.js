// The address's parameters, read in one place: "?log=1&monkey=5".
export function readParams(search) {
  const params = new URLSearchParams(search || "");
  return {
    has: (name) => params.has(name),
    get: (name) => params.get(name),
    is: (name, value) => params.get(name) === value
  };
}

// This page's own; empty where there is no page (node).
export const params = readParams(typeof location === "object" ? location.search : "");
