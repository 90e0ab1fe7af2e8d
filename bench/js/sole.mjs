// The JavaScript peer of the sun benchmark: ns per sun position of the npm
// package suncalc, over the same instants as the C++ benchmark (a year of
// days, 6 h to 18 h every ten minutes, at Venice). Prints one JSON line.
import { getPosition } from 'suncalc';

const latitudine = 45.4375, longitudine = 12.335278;
const istanti = [];
for (let d = 0; d < 365; ++d)
  for (let m = 6 * 60; m <= 18 * 60; m += 10)
    istanti.push(new Date(Date.UTC(2001, 0, 1 + d, 0, m - 60)));  // zone +1

let somma = 0;
const giro = () => {
  for (const t of istanti) somma += getPosition(t, latitudine, longitudine).azimuth;
};
for (let i = 0; i < 5; ++i) giro();  // let the JIT settle

const tempi = [];
for (let r = 0; r < 15; ++r) {
  const t0 = process.hrtime.bigint();
  giro();
  tempi.push(Number(process.hrtime.bigint() - t0) / istanti.length);
}
tempi.sort((a, b) => a - b);
console.log(JSON.stringify({
  library: 'suncalc', node: process.version, evaluations: istanti.length,
  ns_min: +tempi[0].toFixed(1), ns_median: +tempi[tempi.length >> 1].toFixed(1), check: somma !== 0,
}));
