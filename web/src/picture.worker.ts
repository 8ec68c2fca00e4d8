// Decodes pictures away from the page, at the size they are shown.
self.onmessage = async (event: MessageEvent<{ id: number; blob: Blob; width: number; height: number }>) => {
  const { id, blob, width, height } = event.data;
  try {
    const bitmap = await createImageBitmap(blob, { resizeWidth: width, resizeHeight: height, resizeQuality: "medium" });
    self.postMessage({ id, bitmap }, { transfer: [bitmap] });
  } catch (error) {
    self.postMessage({ id, error: String(error) });
  }
};
