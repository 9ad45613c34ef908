# Sources of src/list
