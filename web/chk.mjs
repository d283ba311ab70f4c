import { launchEngine } from "./tests/engines.mjs";
const e = await launchEngine(process.argv[2]);
const p = await e.open(process.argv[2] === "firefox" ? {width:360,height:740,touch:true} : {});
const f = () => p.evaluate(() => [document.querySelector("#PlotPane svg")?.getAttribute("aria-label"), document.querySelector("#PlotPane svg")?.clientWidth, document.getElementById("Edit1").getBoundingClientRect().width, innerWidth, devicePixelRatio, document.querySelector(".window").style.transform]);
console.log(await f());
await new Promise(r => setTimeout(r, 1000));
console.log(await f());
await p.close(); await e.close();
